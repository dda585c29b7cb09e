// Which music plays where, the two volumes, and the effects that are played at most once a frame.
#pragma once

#include "core/actor.h"

namespace dornwick {

constexpr double music_gain = 0.3;
constexpr int ramp_milliseconds = 5; // of a change of gain

class sound_ctrl final : public actor {
public:
    sound_ctrl() { persistent = true; }

    void on_end_step() override;
    void on_room_start() override;
};

void sound_stop_background(game& game);
// Volume1 for the effects, Volume2 for all music but the title's.
void apply_volumes(game& game);

} // namespace dornwick
