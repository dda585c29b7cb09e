// The fighting field: who stands on it, and how it is filled with monsters.
#pragma once

#include "core/ids.h"

#include <span>

namespace dornwick {

class unit_mob;
struct stage_row;

bool monsters_live(const game& game);
// Both sides still stand. Only such seconds count against boosts and services.
bool fight_is_on(const game& game);
// Takes one off the seconds of fighting that are left, and tells whether any remain.
constexpr bool spend_second(whole& left) {
    left = left > 1 ? left - 1 : 0;
    return left > 0;
}

// Somewhere on the monsters' side.
unit_mob& spawn_monster(game& game, species_id num);
// Sends the party back to its own side and ends all attacks in flight.
void reset_field(game& game);

void begin_stage(game& game, const stage_row& stage);
// A wave above 0 makes the monsters stronger and worth more.
void respawn_field(game& game, std::span<const species_id> lineup, int wave = 0);

} // namespace dornwick
