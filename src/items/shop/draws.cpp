/*
 * Holds the prize tables of the shop's draws and picks a row by a draw. What comes back is still a
 * prize, not an item: the caller draws from it once more for the piece and the number.
 */
#include "items/shop/draws.h"

namespace dornwick {

namespace {

// The first number is a running sum, so rows must rise and end at 100. Here the chances are 60,
// 20, 5, 10 and 5 percent.
constexpr auto fishing_coin_prizes = std::to_array<weighted<prize>>({
    {60, {{item::bait(2)}, 1, 10}},
    {80, {{item::bait(3)}, 1, 10}},
    {85, {{item::bait(4)}, 1, 10}},
    {95, {{item::exp_ticket_2}, 1, 10}},
    {100, {{item::bronze_bar}, 1, 10}},
});

// A row's share is split evenly among its items: the second has 50 - 30 = 20 percent, so each of
// its four materials has 5.
constexpr auto soul_point_prizes = std::to_array<weighted<prize>>({
    {30, {item::material(10)}},
    {50, {item::material(3), item::material(5), item::material(7), item::material(9)}},
    {75, prize::equipment({63, 64, 65})},
    {85, {{item::gold}, 100'000, 100'000}},
    {95, {item::exp_ticket_2, item::exp_ticket_3, item::exp_ticket_4}},
    {100, {item::special_egg}},
});

constexpr auto egg_classes = std::to_array<weighted<int>>({{30, 4}, {65, 5}, {85, 6}, {97, 7}, {100, 8}});

constexpr auto item_box_prizes = std::to_array<weighted<prize>>({
    {25, {{item::gold_bar}, 1, 5}},
    {50, {{item::strengthen_stone}, 100, 500}},
    {75, {{item::exp_ticket_4}, 1, 5}},
    {100, {{item::soul_point}, 10, 100}},
});

} // namespace

prize fishing_coin_prize(double draw) {
    return pick(fishing_coin_prizes, draw);
}

prize soul_point_prize(double draw) {
    return pick(soul_point_prizes, draw);
}

prize memory_point_prize(double /*draw*/) {
    // All six are equally likely, so the draw isn't needed; the parameter keeps the signature that
    // the others share. Six is also the most that a prize can hold.
    return prize::equipment({72, 73, 74, 75, 76, 77});
}

prize egg_box_prize(double draw) {
    // The draw settles only the class, and the element is left to the prize. Class 5 has 35
    // percent, so a fire egg of that class has 8.75.
    const int class_ = pick(egg_classes, draw);
    return {item::egg(element::fire, class_), item::egg(element::water, class_), item::egg(element::bolt, class_),
            item::egg(element::wind, class_)};
}

prize item_box_prize(double draw) {
    return pick(item_box_prizes, draw);
}

} // namespace dornwick
