// What comes out of boxes and seeds.
#pragma once

#include "core/ids.h"

#include <array>

namespace dornwick {

item_id lucky_box_content(double draw);
item_id gift_box_content(double draw);
// The crop's final_image, 2 to 5.
int crop_from(item_id seed, double draw);

constexpr auto special_package_contents = std::to_array<grant>({
    {item::small_exp_potion, 50},
    {item::exp_ticket_1, 50},
    {item::key_normal, 20},
    {item::silver_bar, 5},
    {item::cash, 10},
    {item::meat, 100},
    {item::egg(element::fire, 6), 1},
    {item::seed_1, 10},
    {item::option_stone, 1},
    {item::plain_grade_stone, 1},
});

} // namespace dornwick
