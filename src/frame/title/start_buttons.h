// The way from the title into the village: continue when there is a saved game, else begin a new one.
#pragma once

#include "core/actor.h"

namespace dornwick {

// Draws the identity of a new game. A loaded game replaces it with its own.
class game_start final : public actor {
public:
    void on_room_start() override;
};

// Makes the one button that applies, and lets it blink.
class start_village_open final : public actor {
public:
    void on_create() override;
    void on_step() override;

private:
    handle<actor> target_;
    bool flicker_ = false; // brightening
};

class start_village final : public actor {
public:
    start_village() { sprite = spr::start_village; }

    void on_tap() override;
};

class new_ final : public actor {
public:
    new_() { sprite = spr::new_game; }

    void on_tap() override;
};

void start_new_game(game& game);
// At once: the village has a fade of its own.
void leave_title(game& game);

} // namespace dornwick
