/*
 * Turns the events of a cast into results by means of fixed tables. The bait sets the bite rate
 * and the number of monsters; the distance at the strike becomes a grade, and grade and fish kind
 * become one factor for all item rolls. Only the last two functions change the game, by creating
 * items and monsters.
 */
#include "activities/fishing/catches.h"

#include "core/game.h"
#include "engine/rows.h"
#include "items/drop_item.h"
#include "units/unit_mob.h"
#include "units/unit_pet.h"

#include <algorithm>

namespace dornwick {

namespace {

// A rate of 5 percent a second means a wait of about 20 seconds on average, one of 80 about 1.25.
constexpr auto baits = std::to_array<std::pair<item_id, bait_row>>({
    {item::bait(1), {5, {1, 3}}},
    {item::bait(2), {10, {3, 7}}},
    {item::bait(3), {20, {7, 12}}},
    {item::bait(4), {40, {12, 18}}},
    {item::bait(5), {80, {18, 25}}},
});

// The last entry is as wide as the screen, so that a marker far from the fish still gets a grade.
constexpr auto grades_by_gap = std::to_array<weighted<strike_grade>>({
    {1, strike_grade::perfect},
    {3, strike_grade::great},
    {10, strike_grade::good},
    {14, strike_grade::poor},
    {screen_size.x, strike_grade::miss},
});

struct catch_row {
    item_id id;
    double percentage;
};

// Each is drawn by itself.
constexpr auto catches = std::to_array<catch_row>({
    {item::exp_ticket_1, 10},
    {item::exp_ticket_2, 0.5},
    {item::bronze_bar, 1},
    {item::silver_bar, 0.1},
    {item::gold_bar, 0.01},
    {item::skill_point, 0.01},
    {item::equipment(28), 1.028},
    {item::equipment(29), 0.512},
    {item::equipment(30), 0.256},
    {item::equipment(31), 0.128},
    {item::equipment(32), 0.064},
    {item::equipment(33), 0.032},
    {item::equipment(34), 0.016},
    {item::equipment(35), 0.008},
    {item::equipment(36), 0.004},
    {item::equipment(37), 0.002},
    {item::equipment(38), 0.001},
});

// Needs at least one pet, since an empty party would divide 0 by 0; raise_fishing_monsters checks
// for that first.
double mean_level(members_of<unit_pet> party) {
    double levels = 0;
    for (const auto& pet : party) levels += pet.unit_lv;
    return levels / party.count();
}

} // namespace

bait_row bait_rules(item_id bait) {
    const auto* row = find_row(baits, &std::pair<item_id, bait_row>::first, bait);
    return row ? row->second : bait_row{};
}

strike_grade grade_of_strike(double gap) {
    return pick(grades_by_gap, gap);
}

// Kinds count from 0, hence the + 1. A good strike (2) on kind 4 gives 5 * 1.2 = 6, which lifts
// the bronze bar from 1 to 6 percent.
double catch_factor(int kind, strike_grade grade) {
    return grade == strike_grade::miss ? 0 : (kind + 1) * (1 + static_cast<int>(grade) / 10.0);
}

int_range combo_coins(int combo) {
    if (combo == 5) return {1, 2};
    if (combo == 10) return {3, 6};
    return combo >= 20 && combo % 10 == 0 ? int_range{10, 20} : int_range{};
}

void fishing_get_item(game& game, int kind, strike_grade grade) {
    const double factor = catch_factor(kind, grade);
    for (const auto& row : catches) {
        if (game.random.chance(factor * row.percentage)) create_pos_item(game, {row.id}, {160, 75});
    }
}

void raise_fishing_monsters(game& game, item_id bait) {
    if (!game.exists<unit_pet>()) return;
    // A mean level of 95.4 gives monsters of level 55; a mean of 30 would give -10 and is raised
    // to 1.
    const int level = std::max(1, static_cast<int>(rounded(mean_level(game.all<unit_pet>()) - 40)));
    for (int left = game.random.within(bait_rules(bait).monsters); left > 0; --left) {
        create_unit_mob(game, species::fishing_monster, {game.random.real(20, 300), floor_y}).unit_lv = level;
    }
    m_item_system(game);
}

} // namespace dornwick
