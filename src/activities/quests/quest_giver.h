// The quest giver: twenty steps that teach the game, offered and paid one at a time.
#pragma once

#include "core/actor.h"

namespace dornwick {

constexpr double last_quest_step = 21;

class npc_quest1 final : public actor {
public:
    npc_quest1();

    void on_tap() override;
    void draw(canvas& screen) const override;
};

// Unless the chain is finished.
void create_quest_giver(game& game);

// What OK does when the giver has asked: it accepts the step that is offered, or pays the one that is done.
void confirm_quest(game& game);

} // namespace dornwick
