/*
 * Builds the table of needed experience at compile time and pays experience out to the pets. The
 * share functions work out one pet's part from the size of the party and hand it to
 * grant_experience(), which adds it to those that can grow.
 */
#include "units/experience.h"

#include "core/controller.h"
#include "core/game.h"
#include "units/unit_pet.h"

namespace dornwick {

namespace {

// Each level needs a step more than the one before it, and within a run of levels the step grows evenly.
struct run {
    int last_level;
    int first_step;
    int growth;
};

constexpr auto runs = std::to_array<run>({
    {1, 20, 0},
    {10, 10, 10},
    {11, 110, 0},
    {21, 200, 90},
    {31, 1100, 100},
    {41, 2150, 150},
    {51, 3700, 200},
    {61, 5750, 250},
    {71, 8300, 300},
    {81, 11400, 400},
    {91, 15500, 500},
    {111, 21000, 1000},
    {131, 41500, 1500},
    {last_table_level, 72000, 2000},
});

// Level 1 needs 20, level 2 needs 20 + 10 = 30, level 3 needs 30 + 20 = 50. The level carries on
// from run to run, so the runs must rise and end at last_table_level, or the last entries stay 0.
constexpr auto needed = [] {
    std::array<int, last_table_level + 1> table{};
    int level = 1;
    for (const run& each : runs) {
        for (int step = each.first_step; level <= each.last_level; ++level, step += each.growth) {
            table[level] = table[level - 1] + step;
        }
    }
    return table;
}();

} // namespace

double exp_value(int level) {
    return needed[within_exp_table(level)];
}

double lifetime_experience(const pet_record& pet) {
    double total = pet.unit_exp;
    // A pet at level 3 with 5 points has 5 + 20 + 30 = 55.
    for (int level = 1; level < within_exp_table(pet.unit_lv); ++level) total += exp_value(level);
    return total;
}

void grant_experience(game& game, double each) {
    for (auto& pet : game.all<unit_pet>()) {
        if (pet.can_grow()) pet.unit_exp += each;
    }
}

void share_experience(game& game, double total) {
    const int pets = game.count<unit_pet>();
    if (pets > 0) grant_experience(game, std::max(1.0, rounded(total / pets)));
}

void share_kill_experience(game& game, double worth) {
    const int pets = game.count<unit_pet>();
    if (pets == 0) return;
    // Each further pet adds a fifth to the worth before the split: 100 gives a lone pet 100, and
    // two pets 60 each.
    double each = rounded(worth * (1 + 0.2 * (pets - 1)) / pets);
    if (game.exists<boost_source>()) each = rounded(each * game.system().total_exp_rate);
    grant_experience(game, std::max(1.0, each));
}

} // namespace dornwick
