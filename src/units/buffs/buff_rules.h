// What each kind of buff does.
#pragma once

#include "units/buffs/buff_kind.h"
#include "units/stats.h"

#include <optional>

namespace dornwick {

struct buff_rule {
    enum class effect : std::uint8_t {
        stat_shares, // adds the value times what level and equipment give
        stat_points, // adds the value itself
        hurts,       // every second, by the value times the hit points that the unit had at first
        heals,       // every second, by the value times the maximum that it had at first
        holds,
        swaps_sides,
        steals_life,
    };

    buff_kind kind;
    effect does;
    stat_set signs{};                    // 1 for what it raises, -1 for what it lowers
    std::optional<double> fixed_value{}; // in place of the maker's
    double base_heal = 0;
};

const buff_rule& rule_of(buff_kind kind);

// What a buff adds to the buff part of a unit with these other parts.
stat_set stat_change(const buff_rule& rule, double value, const stat_set& level, const stat_set& equipment);

} // namespace dornwick
