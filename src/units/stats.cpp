/*
 * Computes stats in layers. A unit's grade points are rolled once from its species and side,
 * system_ability turns them and the level into base stats, item_upgrade works out what a piece of
 * equipment gives, and total_of adds level, equipment and buffs together. Plain stats are summed,
 * whereas skill rates from equipment and buffs count as percentages of the level's rate.
 */
#include "units/stats.h"

#include "core/tables.h"
#include "engine/chance.h"

#include <algorithm>

namespace dornwick {

namespace {

// The share of its species' maximum level that a unit gets as grade points.
struct band {
    double least;
    double most;
};

// The weights are running totals: a draw of 50 lies between 44 and 74 and so gets the second band,
// which has a 30 percent share.
constexpr auto grade_bands = std::to_array<weighted<band>>({
    {44.0, {0.00, 0.39}},
    {74.0, {0.40, 0.59}},
    {89.0, {0.60, 0.79}},
    {96.4, {0.80, 0.89}},
    {99.4, {0.90, 0.94}},
    {99.9, {0.95, 0.99}},
    {100.0, {1.00, 1.00}},
});
constexpr double first_draw_of_grade_a = 89.1;

double grade_draw(random_source& random, species_type type, side team) {
    // Monsters get a fixed draw and therefore a fixed band, 0.00 to 0.39 or 0.80 to 0.89, though
    // the share within it is still random.
    if (team == side::monsters) return is_basic_element(type) ? 0 : first_draw_of_grade_a;
    return random.real(type == species_type::boss_pet ? first_draw_of_grade_a : 0, 100);
}

per_stat<double> stats_per_level(const species_row& species, side team) {
    if (species.id == species::training_dummy) return {{100'000'000, 0, 0, 0, 0}};
    const bool gold_boss = team == side::monsters && species.type == species_type::boss_gold;
    return {{gold_boss ? 300.0 : 30.0, 10, 10, 5, 5}};
}

double total_rate(double base, double percent_more) {
    // A base of 20 with 50 percent more gives 30. A base of 0 stays 0 whatever the percentage.
    return std::max(0.0, rounded(base * percent_more * 0.01 + base));
}

} // namespace

int system_ability_random(random_source& random, const species_row& species, side team) {
    const band& share = pick(grade_bands, grade_draw(random, species.type, team));
    return static_cast<int>(rounded(species.max_lv * random.real(share.least, share.most)));
}

bonus roll_ab_bonus(random_source& random, const species_row& species, side team) {
    const int points = system_ability_random(random, species, team);
    return bonus::favouring(random.one_of(all_stats), points);
}

stat_set system_ability(const species_row& species, side team, int level, bonus ab_bonus) {
    stat_set given{stats_per_level(species, team), species.attacks[1].rate, species.attacks[2].rate};
    for (const stat each : all_stats) {
        // Grade points act as extra levels, with fractions dropped: 50 points add 20 levels to a
        // favoured stat and 7 to the others.
        const int levels_from_grade = ab_bonus.points * (ab_bonus.favours(each) ? 40 : 15) / 100;
        given[each] *= level + levels_from_grade;
    }
    return given;
}

stat_set total_of(const stat_set& level, const stat_set& equipment, const stat_set& buffs) {
    stat_set total;
    for (const stat each : all_stats) total[each] = std::max(0.0, level[each] + equipment[each] + buffs[each]);
    total.skill_rate = total_rate(level.skill_rate, equipment.skill_rate + buffs.skill_rate);
    total.skill_rate2 = total_rate(level.skill_rate2, equipment.skill_rate2 + buffs.skill_rate2);
    return total;
}

stat_set flat_stats(const item_row& row) {
    return {row.stats, row.skill_rate1, row.skill_rate2};
}

stat_set item_upgrade(const tables& data, const item_record& piece) {
    const item_row& row = data.table_item[piece.num];
    // With 20 points, item level 3 and 2 tenths this is 100 + 20 + 30 = 150. At 0 tenths the item
    // level adds nothing.
    const int percent = 100 + piece.ab_bonus.points + 5 * piece.item_lv * piece.ab_bonus.tenths;
    stat_set given{{}, rounded(row.skill_rate1), rounded(row.skill_rate2)};
    for (const stat each : all_stats) {
        const double base = rounded(row.stats[each] * percent / 100);
        given[each] = base;
        for (const option_row& option : piece.add_ability) {
            if (option.adds_flat_to(each)) given[each] += option.value;
            // Taken from the base and not from the running sum, so the order of options does not
            // matter: a base of 100 with two options of 10 percent gives 120.
            if (option.adds_percent_to(each)) given[each] += rounded(base * option.value / 100);
        }
    }
    return given;
}

double item_speed(const item_record& piece) {
    return 0.15 + 0.05 * piece.ab_bonus.tenths;
}

} // namespace dornwick
