/*
 * Plants crops, counts their time down once a second and swaps a ripe one for a random harvest on
 * a double tap. The frame on show doubles as the growth state: image_index goes from seedling to
 * half grown to the crop's own kind, and growing() reads it back. Crops are persistent, so the
 * clock runs on in other rooms, where take_place parks them out of sight.
 */
#include "activities/village/crop.h"

#include "core/fonts.h"
#include "core/game.h"
#include "items/drop_item.h"

#include <algorithm>

namespace dornwick {

namespace {

constexpr int most_crops = 2;
constexpr whole hour = seconds_per_hour;

// The frames before those of the ripe kinds.
constexpr int seedling = 0;
constexpr int half_grown = 1;
constexpr int first_kind = 2;

struct crop_kind {
    whole growth_time;
    // The weights are running totals up to 100, not shares. In the first kind a draw of 50 lies
    // between 40 and 60 and gives strengthen_stone, which thus has a chance of 20 in 100.
    std::array<weighted<prize>, 6> harvests;
};

constexpr auto kinds = std::to_array<crop_kind>({
    {8 * hour,
     {{{20, {{item::exp_ticket_1}, 1, 3}},
       {40, {{item::small_exp_potion}, 1, 2}},
       {60, {{item::strengthen_stone}, 1, 3}},
       {75, {{item::gold}, 1000, 5000}},
       {90, {{item::meat}, 1, 5}},
       {100, {{item::exp_ticket_1}, 1, 3}}}}},
    {12 * hour,
     {{{20, {{item::exp_ticket_1}, 3, 10}},
       {40, {{item::small_exp_potion}, 2, 4}},
       {60, {{item::strengthen_stone}, 3, 10}},
       {75, {{item::gold}, 5000, 10000}},
       {90, {{item::meat}, 5, 10}},
       {100, {{item::cash}, 1, 1}}}}},
    {24 * hour,
     {{{20, {{item::exp_ticket_2}, 1, 3}},
       {40, {{item::small_exp_potion}, 3, 10}},
       {60, {{item::strengthen_stone}, 10, 30}},
       {75, {{item::gold}, 10000, 30000}},
       {90, {{item::meat}, 10, 30}},
       {100, {{item::cash}, 1, 3}}}}},
    {48 * hour,
     {{{20, {{item::exp_ticket_2}, 3, 10}},
       {40, {{item::small_exp_potion}, 10, 30}},
       {60, {{item::strengthen_stone}, 30, 100}},
       {75, {{item::gold}, 100000, 300000}},
       {90, {{item::meat}, 30, 100}},
       {100, {{item::cash}, 5, 10}}}}},
});

// A damaged save may hold any kind.
constexpr bool is_kind(int final_image) {
    return final_image >= first_kind && final_image < first_kind + std::ssize(kinds);
}

// The kind must have passed is_kind, because the index is not checked here; on_double_tap tests it
// before it asks for a harvest.
constexpr const crop_kind& kind_for(int final_image) {
    return kinds[static_cast<std::size_t>(final_image - first_kind)];
}

constexpr whole growth_time(int final_image) {
    return is_kind(final_image) ? kind_for(final_image).growth_time : 0;
}

} // namespace

prize harvest_for(int final_image, double draw) {
    return pick(kind_for(final_image).harvests, draw);
}

bool plant_crop(game& game, int final_image) {
    if (game.count<parent_crop>() >= most_crops) return false;
    game.create<crop1>({}, final_image, growth_time(final_image));
    return true;
}

// Every crop starts as a seedling, even one restored with little time left; its first tick, right
// after creation, sets the proper frame.
crop1::crop1(int kind, whole seconds_left) : parent_crop(kind, std::max(seconds_left, whole{0})) {
    sprite = spr::crop1;
    image_index = seedling;
    depth = -830; // in front of the pets, who would hide it and its clock
    persistent = true;
}

void crop1::on_create() {
    take_place();
    tick_.set(1);
}

void crop1::take_place() {
    constexpr int out_of_sight = -160;
    x = game().in_village() ? game().random.between(23, 297) : out_of_sight;
    y = floor_y;
}

bool crop1::growing() const {
    return image_index <= half_grown;
}

void crop1::tick() {
    tick_.set(frames_per_second);
    if (!growing()) return;
    if (Remaining_time <= 0) {
        // Ripening comes on the tick after the count reaches 0. For the 8-hour kind half the time
        // is 14400 seconds, so it turns half grown when 14399 are left.
        image_index = final_image;
    } else if (--Remaining_time < growth_time(final_image) / 2) {
        image_index = half_grown;
    }
}

void crop1::on_tap() {
    image_show_.set(5 * frames_per_second);
}

void crop1::on_double_tap() {
    if (game().popup_open() || growing() || !is_kind(final_image)) return;
    create_item(*this, harvest_for(final_image, game().random.percent()).draw(game().random));
    destroy();
    game().play(sound::eat);
    game().save_system();
}

void crop1::draw(canvas& screen) const {
    draw_self(screen);
    if (!image_show_.running() || !growing()) return;
    const std::string left = std::to_string(Remaining_time / hour) + ":" + clock_text(Remaining_time % hour);
    // The label sits 25 above a seedling and 35 above a half-grown crop, since image_index is 0 or
    // 1 here.
    screen.text({x, y - 25 - 10 * image_index}, left, centred(font_spr_base, {red, yellow, red, yellow}));
}

} // namespace dornwick
