/*
 * Maps a percent draw to what comes out of a box or seed, each from its own constant table,
 * without touching the game.
 */
#include "items/uses/surprises.h"

#include "engine/chance.h"
#include "items/loot.h"

namespace dornwick {

namespace {

// The numbers are running totals: a draw of 85 lies between 80 and 94 and gives a normal key, a 14
// percent chance.
constexpr auto lucky_box = std::to_array<weighted<item_id>>({
    {50, item::small_exp_potion},
    {80, item::exp_ticket_1},
    {94, item::key_normal},
    {99, item::key_rare},
    {100, item::key_epic},
});

// Here each number is the item's own share; together they make 100.
constexpr auto gift_box = std::to_array<share<item_id>>({
    {item::exp_ticket_2, 20},
    {item::exp_ticket_3, 20},
    {item::material(11), 20},
    {item::small_exp_potion, 20},
    {item::material(15), 10},
    {item::magic_grade_stone, 5},
    {item::material(10), 4.5},
    {item::option_stone, 0.5},
});

using crop_chances = std::array<weighted<int>, 4>;
constexpr crop_chances from_seed_1{{{70, 2}, {94, 3}, {99, 4}, {100, 5}}};
constexpr crop_chances from_seed_2{{{40, 2}, {80, 3}, {95, 4}, {100, 5}}};
constexpr crop_chances from_seed_3{{{30, 2}, {60, 3}, {90, 4}, {100, 5}}};

} // namespace

item_id lucky_box_content(double draw) {
    return pick(lucky_box, draw);
}

item_id gift_box_content(double draw) {
    return random_many_var(gift_box, draw);
}

// With a draw of 65 the three seeds give 2, 3 and 4.
int crop_from(item_id seed, double draw) {
    if (seed == item::seed_1) return pick(from_seed_1, draw);
    return pick(seed == item::seed_2 ? from_seed_2 : from_seed_3, draw);
}

} // namespace dornwick
