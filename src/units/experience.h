// The experience that each level needs, and how experience reaches the party.
#pragma once

#include "core/records.h"

#include <algorithm>

namespace dornwick {

constexpr int last_table_level = 140;

// A damaged save may hold any level.
constexpr int within_exp_table(int level) {
    return std::clamp(level, 1, last_table_level);
}

// The experience needed to pass a level.
double exp_value(int level);
// All that a pet has gathered since level 1.
double lifetime_experience(const pet_record& pet);

// So much for every pet that can still grow.
void grant_experience(game& game, double each);
// Divides a total among all pets, rounded and at least 1 each. The shares of those that can't grow are lost.
void share_experience(game& game, double total);
// The same for a kill, which is worth more to a larger party and under a boost.
void share_kill_experience(game& game, double worth);

} // namespace dornwick
