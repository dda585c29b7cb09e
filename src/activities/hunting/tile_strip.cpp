/*
 * Shows four neighbouring tiles of a list that may be longer, and turns a press into scrolling,
 * leaving or choosing. Drawing and pressing both add a slot's position to portal_num to find the
 * tile, so the two agree on what stands where. Derived classes supply the number of tiles, their
 * pictures and what a choice does.
 */
#include "activities/hunting/tile_strip.h"

#include "core/fonts.h"
#include "core/game.h"

#include <algorithm>

namespace dornwick {

namespace {

// The arrows stand in the slots on either side of the tiles.
constexpr rect slot(int position) {
    // Slots are as wide as their spacing, so they touch without overlapping: position 0 lies at
    // 60, the left arrow at 10 and the right one at 260.
    return rect::at({60.0 + 50 * position, 30}, {50, 40});
}
constexpr rect left_arrow = slot(-1);
constexpr rect right_arrow = slot(tile_strip::positions);

void draw_plate(canvas& screen, const rect& area) {
    constexpr double corner_radius = 5;
    const rect plate{area.left, area.top, area.right - 1, area.bottom - 1};
    // The shrunken plate is filled first and then covered again by the full one, which leaves a
    // fainter rim 2 wide.
    screen.fill(plate.grown(-2), black, 0.6, corner_radius);
    screen.fill(plate, black, 0.2, corner_radius);
}

} // namespace

void draw_exit(canvas& screen) {
    screen.sprite(spr::portal_exit, exit_area.centre());
}

void draw_emblem(canvas& screen, spr emblems, int frame, std::string_view label, point centre, colour shade) {
    screen.sprite(emblems, centre, {.frame = static_cast<double>(frame), .tint = shade});
    screen.text(centre + point{0, 10}, label, centred(font_spr_base));
}

void draw_clear_mark(canvas& screen, point centre) {
    screen.text(centre, "clear", centred(font_spr_base, {red, white, yellow, white}));
}

void tile_strip::on_press(point at) {
    if (game().busy()) return;
    if (left_arrow.contains(at)) return scroll(-1);
    if (right_arrow.contains(at)) return scroll(1);
    if (exit_area.contains(at) && can_leave()) {
        game().play(sound::click);
        return leave();
    }
    for (int position = 0; position < positions; ++position) {
        const int tile = portal_num + position;
        // A slot past the end of the list and a tile that can't be chosen both ignore the press,
        // without a click.
        if (!slot(position).contains(at) || tile >= tile_count() || !can_choose(tile)) continue;
        game().play(sound::click);
        return choose(tile);
    }
}

void tile_strip::scroll(int by) {
    // Derived classes may use portal_num for something else while there are no tiles; the clamp
    // below would set it to 0.
    if (tile_count() == 0) return;
    game().play(sound::click);
    // Stops where the last tile reaches the last slot: 6 tiles allow offsets 0 to 2, and 4 or
    // fewer only 0.
    portal_num = std::clamp(portal_num + by, 0, std::max(0, tile_count() - positions));
}

void tile_strip::draw(canvas& screen) const {
    if (can_leave()) draw_exit(screen);
    if (tile_count() == 0) return;
    screen.sprite(spr::portal_next, left_arrow.centre());
    screen.sprite(spr::portal_next, right_arrow.centre(), {.frame = 1});
    // A position with nothing to show is left to the scenery, so that it can't pass for a picture still to come.
    for (int position = 0; position < positions; ++position) {
        const int tile = portal_num + position;
        if (tile >= tile_count()) continue;
        draw_plate(screen, slot(position));
        draw_tile(screen, tile, slot(position).centre());
    }
}

} // namespace dornwick
