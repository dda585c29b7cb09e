// The cat of the fishing zone, who chatters and has a gift for each of four fishing levels.
#pragma once

#include "core/actor.h"

namespace dornwick {

class fishing_npc final : public actor {
public:
    fishing_npc();

    void on_tap() override;
    void on_step() override;
    void draw(canvas& screen) const override;

private:
    void choose_bubble();

    int bubble_ = 0; // the frame of its words; 0 while it says nothing
    alarm next_bubble_{this, &fishing_npc::choose_bubble};
};

} // namespace dornwick
