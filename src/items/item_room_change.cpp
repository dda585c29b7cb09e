/*
 * Switches the view between the two halves of a page and sends whatever is dragged onto the switch
 * to the half that is not on view. On the item and pet pages the switch and the cover follow the
 * view in each step, before anything is tested for touching the switch.
 */
#include "items/item_room_change.h"

#include "core/game.h"
#include "engine/canvas.h"
#include "items/get_item.h"
#include "items/item_upgrade_system.h"
#include "units/storage/storage_pet.h"

namespace dornwick {

namespace {

constexpr point place_in_view{303, 50};

// Where things arrive, with x counted from the page's left edge.
constexpr rect upper_landing{0, 53, 280, 85};
constexpr rect lower_landing{0, 233, 280, 310};

} // namespace

icon_cover::icon_cover() {
    sprite = spr::icon_cover;
    image_scale.x = 4;
    depth = -1;
}

item_room_change::item_room_change() {
    sprite = spr::item_room_change;
}

void item_room_change::on_tap() {
    if (game().popup_open() || game().exists<item_upgrade_system>()) return;
    game().view.y = game().on_lower_screen() ? 0 : screen_size.y;
    follow_view();
    game().play(sound::click);
}

void item_room_change::on_step() {
    if (game().view.x != page::items && game().view.x != page::pets) return;
    follow_view();
    // Without a held pointer nothing is being dragged, so the lists needn't be searched.
    if (!game().pointer().held) return;
    for (auto& held : game().all<get_item>()) send_across(held);
    for (auto& token : game().all<storage_pet>()) send_across(token);
}

void item_room_change::draw(canvas& screen) const {
    screen.sprite(spr::background_black, {game().view.x + screen_size.x / 2, 2 * screen_size.y});
    draw_self(screen);
}

void item_room_change::follow_view() {
    move_to(game().view + place_in_view);
    image_index = game().on_lower_screen() ? 1 : 0;
    for (auto& cover : game().all<icon_cover>()) cover.y = game().view.y;
}

void item_room_change::send_across(draggable& thing) {
    if (!thing.scr_drag || !touches(thing)) return;
    const rect landing = game().on_lower_screen() ? upper_landing : lower_landing;
    const point margin = thing.origin();
    // Keeps the whole picture inside the landing area: with an origin of 10, 10, a thing sent down
    // gets an x from 10 to 270 on the page and a y from 243 to 300.
    const whole across = game().random.between(to_whole(landing.left + margin.x), to_whole(landing.right - margin.x));
    // Ends the drag, or the thing would follow the finger again and leave the half that it was
    // sent to.
    thing.scr_drag = false;
    thing.x = game().view.x + static_cast<double>(across);
    thing.y = game().random.real(landing.top + margin.y, landing.bottom - margin.y);
}

} // namespace dornwick
