// The rules of fishing: what a bait draws, how a strike is graded, and what it brings out of the water.
#pragma once

#include "core/ids.h"
#include "engine/chance.h"

namespace dornwick {

constexpr int fish_kinds = 13;

// Also the frame of the result.
enum class strike_grade : std::uint8_t { miss, poor, good, great, perfect };

struct bait_row {
    double bite_rate = 0; // percent in a second
    int_range monsters{};
};

// What is no bait draws nothing.
bait_row bait_rules(item_id bait);
// By the distance between the marker and the fish.
strike_grade grade_of_strike(double gap);
// Multiplies the chance of every catch.
double catch_factor(int kind, strike_grade grade);
// The fishing coins for reaching a combo.
int_range combo_coins(int combo);

void fishing_get_item(game& game, int kind, strike_grade grade);
// They are 40 levels below the party; with no party there are none.
void raise_fishing_monsters(game& game, item_id bait);

} // namespace dornwick
