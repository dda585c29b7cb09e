// The situations that the benchmarks measure, each staged in a game that has just been launched.
#pragma once

#include "core/game.h"
#include "core/tables.h"
#include "engine/headless.h"

namespace dornwick {

// A launched game without a window, speakers or a network.
struct bare_game {
    explicit bare_game(disk& saves);

    silent_audio audio;
    offline_http http;
    still_device device;
    tables data;
    std::unique_ptr<game> played;
};

// The late game, with every storage at its limit or beyond.
void stage_fullest_village(game& game);
// Seven pets and 25 monsters of the highest classes, none of whom can fall, once the two sides have met. For each of
// `belongings`, 110 items and 60 stored pets wait in the village.
void stage_endless_fight(game& game, int belongings);
// The late game's party in waves that never run out.
void stage_endless_waves(game& game);

} // namespace dornwick
