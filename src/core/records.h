// What pets and equipment keep wherever they are: on the field, in a box, in a grave or in a save file.
#pragma once

#include "core/ids.h"

#include <array>
#include <optional>

namespace dornwick {

// In the order in which option rows and a unit's favoured stat count them, from 1.
enum class stat : std::uint8_t {
    hp,
    def,
    dmg,
    dec, // critical resistance
    dis, // critical power
};
constexpr std::array all_stats{stat::hp, stat::def, stat::dmg, stat::dec, stat::dis};

template <class T>
struct per_stat {
    std::array<T, all_stats.size()> values{};

    constexpr T& operator[](stat which) { return values[static_cast<std::size_t>(which)]; }
    constexpr const T& operator[](stat which) const { return values[static_cast<std::size_t>(which)]; }
    friend bool operator==(const per_stat&, const per_stat&) = default;
};

enum class grade : std::uint8_t { none, normal, magic, rare, epic, unique, legend };

// The value of `ab_bonus`. Files hold it as one real, points.tenths; only this type does that arithmetic.
// On a unit the points are its grade points and the tenths name its favoured stat.
// On equipment the points are its level less one and the tenths its grade.
struct bonus {
    int points = 0;
    int tenths = 0;

    static bonus from_real(double value);
    static constexpr bonus of(dornwick::grade quality, int points = 0) { return {points, static_cast<int>(quality)}; }
    static constexpr bonus favouring(stat which, int points) { return {points, static_cast<int>(which) + 1}; }

    constexpr double real() const { return (points * 10.0 + tenths) / 10; }
    constexpr bool favours(stat which) const { return tenths == static_cast<int>(which) + 1; }
    constexpr dornwick::grade grade() const { return tenths <= 6 ? static_cast<dornwick::grade>(tenths) : grade::none; }

    friend constexpr bool operator==(bonus, bonus) = default;
};

constexpr int option_kinds = 2 * static_cast<int>(all_stats.size());

// Kind 0 is an empty row; 1 to 5 add the value to a stat, 6 to 10 add that percentage of it.
struct option_row {
    int kind = 0;
    int value = 0;

    constexpr bool adds_flat_to(stat which) const { return kind == static_cast<int>(which) + 1; }
    constexpr bool adds_percent_to(stat which) const { return kind == static_cast<int>(which) + 6; }
    friend bool operator==(const option_row&, const option_row&) = default;
};
using option_rows = std::array<option_row, 3>;

// An item apart from its count and place. Only equipment has more than its id.
struct item_record {
    item_id num{};
    int item_lv = 0; // strengthen level, 0 to 15
    bonus ab_bonus{};
    option_rows add_ability{};

    friend bool operator==(const item_record&, const item_record&) = default;
};

// A stored pet has neither costume nor equipment.
struct pet_record {
    species_id num{};
    int unit_lv = 1;
    double unit_exp = 0; // gathered within the current level
    bonus ab_bonus{};
    std::optional<int> unit_costume{};
    std::optional<item_record> item_equip{};

    friend bool operator==(const pet_record&, const pet_record&) = default;
};

} // namespace dornwick
