// The weighted pick, and the eggs and egg pieces that the monsters of a basic hunt may leave.
#pragma once

#include "core/actor.h"
#include "core/ids.h"

#include <iterator>

namespace dornwick {

// A row for random_many_var(). Unlike `weighted`, it holds its own chance rather than a running sum.
template <class T>
struct share {
    T value;
    double percent;
};

// The value of the first row at which the running sum reaches a draw in [0, 100); a default-made one beyond them all.
template <class Rows>
constexpr auto random_many_var(const Rows& rows, double draw) -> decltype(std::begin(rows)->value) {
    double sum = 0;
    for (const auto& row : rows) {
        sum += row.percent;
        if (draw <= sum + 1e-9) return row.value; // sums of tenths are not exact
    }
    return {};
}

// Percentages before the drop rate; 0 where there is no such egg or class.
double egg_chance(element of, int class_);
double egg_piece_chance(int class_);

// The two independent rolls at a monster's death. A species that is of no element leaves nothing.
void get_item_egg(actor& monster, species_id num);
void get_item_egg_piece(actor& monster, species_id num);

} // namespace dornwick
