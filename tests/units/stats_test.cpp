/*
 * Checks the arithmetic behind a unit's numbers with direct calls, without a stage or frames. Most
 * tests build a row with plain_species, vary the type, class or bonus they are about, and compare
 * the result with fixed figures. The equipment test goes through test_tables instead, since a
 * piece finds its base stats there by its id.
 */
#include "units/stats.h"

#include "units/experience.h"
#include "units/pet_info.h"
#include "units/test_species.h"

namespace dornwick {

namespace {

using five = std::array<double, 5>;

// Takes the bonus as one real number: the whole part is the grade points and the first decimal
// picks the favoured stat, so 20.2 is 20 points with the second value favoured.
five level_stats(const species_row& species, side team, int level, double ab_bonus) {
    return system_ability(species, team, level, bonus::from_real(ab_bonus)).values;
}

} // namespace

TEST(stats, a_level_gives_more_of_the_favoured_stat) {
    const species_row plain = plain_species(pup);
    EXPECT_EQ(level_stats(plain, side::pets, 1, 12.3), (five{60, 20, 50, 10, 10}));
    EXPECT_EQ(level_stats(plain, side::pets, 10, 20.2), (five{390, 180, 130, 65, 65}));
    // Without the .2 only the second value changes, from 180 to 130.
    EXPECT_EQ(level_stats(plain, side::pets, 10, 20), (five{390, 130, 130, 65, 65}));

    const species_row gold_boss = plain_species(pup, species_type::boss_gold);
    // The same row has ten times the hit points on the monsters' side.
    EXPECT_EQ(level_stats(gold_boss, side::monsters, 2, 0)[0], 600);
    EXPECT_EQ(level_stats(gold_boss, side::pets, 2, 0)[0], 60);
    EXPECT_EQ(level_stats(plain_species(species::training_dummy), side::monsters, 1, 0), (five{1e8, 0, 0, 0, 0}));
}

TEST(stats, totals_stop_at_zero_and_rates_grow_by_percentages) {
    // Values add up and stop at zero: 30 + 5 + 1 = 36, but 10 + 5 - 99 gives 0. Percentages are
    // summed before they are applied: 40 grows by 25 + 25 percent to 60, not by 25 twice to 62.5.
    const stat_set total = total_of({{{30, 10}}, 40, 10}, {{{5, 5}}, 25, 0}, {{{1, -99}}, 25, -300});
    EXPECT_EQ(total, (stat_set{{{36, 0}}, 60, 0}));
}

TEST(stats, grade_points_keep_to_the_bands_of_their_kind) {
    const struct {
        species_type type;
        side team;
        int least;
        int most;
    } kinds[] = {
        {species_type::fire, side::pets, 0, 100},
        {species_type::boss_pet, side::pets, 80, 100},
        {species_type::wind, side::monsters, 0, 39},
        {species_type::fear, side::monsters, 80, 89},
    };
    random_source random{1};
    for (const auto& kind : kinds) {
        const species_row species = plain_species(pup, kind.type, 100);
        std::set<int> seen;
        for (int roll = 0; roll < 20000; ++roll) seen.insert(system_ability_random(random, species, kind.team));
        // The set is sorted, so its ends are the least and the greatest roll; gaps between them
        // would go unnoticed.
        EXPECT_EQ(*seen.begin(), kind.least);
        EXPECT_EQ(*seen.rbegin(), kind.most);
    }
}

TEST(stats, equipment_grows_with_level_grade_strengthening_and_options) {
    EXPECT_EQ(item_upgrade(test_tables(), {sword, 15, bonus::of(grade::legend)})[stat::dmg], 220);

    item_record piece{shield, 10, bonus::of(grade::rare, 3)};
    EXPECT_EQ(item_upgrade(test_tables(), piece)[stat::def], 253);
    // The shield's row has no dmg, so the 6 in the third value comes from the options alone.
    piece.add_ability = {{{7, 10}, {7, 10}, {3, 6}}};
    EXPECT_EQ(item_upgrade(test_tables(), piece).values, (five{126, 303, 6, 0, 0}));
    EXPECT_DOUBLE_EQ(item_speed(piece), 0.3);
}

TEST(stats, the_experience_table) {
    // Neighbouring levels show where the steps change: level 11 needs 110 more than level 10, but
    // level 12 needs 200 more than level 11.
    const std::pair<int, double> needs[] = {{1, 20},        {2, 30},        {10, 470},     {11, 580},
                                            {12, 780},      {22, 7730},     {50, 90880},   {100, 796130},
                                            {129, 2157630}, {130, 2226130}, {140, 3016130}};
    for (const auto& [level, needed] : needs) EXPECT_EQ(exp_value(level), needed) << level;
}

TEST(stats, what_a_species_costs_as_a_pet_and_is_worth_as_a_monster) {
    // The two special rows differ only in class: 3 costs 79 and 4 costs nothing.
    const struct {
        species_id id;
        species_type type;
        int class_;
        int cost;
        double experience;
        whole gold;
    } kinds[] = {
        {pup, species_type::wind, 7, 45, 200, 20},
        {pup, species_type::fairy, 1, 98, 200, 100},
        {pup, species_type::boss_pet, 2, 75, 20000, 200},
        {pup, species_type::boss_gold, 1, 0, 20000, 200},
        {pup, species_type::special, 3, 79, 200, 1},
        {pup, species_type::special, 4, 0, 200, 1},
        {pup, species_type::mine, 1, 0, 200, 1},
        {species::fishing_monster, species_type::event, 1, 57, 200, 1},
    };
    for (const auto& kind : kinds) {
        species_row species = plain_species(kind.id, kind.type, 20);
        species.class_ = kind.class_;
        EXPECT_EQ(get_point_cost(species), kind.cost);
        EXPECT_EQ(get_point_exp(species), kind.experience);
        EXPECT_EQ(get_point_gold(species), kind.gold);
    }
}

TEST(stats, a_title_names_the_favoured_stat_and_the_grade) {
    const species_row species = plain_species(pup, species_type::fire, 100);
    EXPECT_EQ(pet_title(species, {39, 0}), "[평범한 pupD]");
    EXPECT_EQ(pet_title(species, {40, 1}), "[건강한 pupC]");
    EXPECT_EQ(pet_title(species, {100, 5}), "[예리한 pupSSS]");
    EXPECT_EQ(pet_title(species, {101, 9}), "[pup??]");
}

} // namespace dornwick
