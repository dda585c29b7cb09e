/*
 * Shows one page of the shop at a time and turns to the next or the previous one. Opening the shop
 * hides the party and builds the first page, and a tap picks a page and builds it anew.
 */
#include "items/shop/browser.h"

#include "core/fonts.h"
#include "core/game.h"
#include "items/shop/developer.h"
#include "items/shop/goods.h"
#include "items/shop/item_box_floor.h"
#include "items/shop/item_key_show.h"
#include "items/shop/keys.h"
#include "units/party.h"

namespace dornwick {

namespace {
constexpr double arrow_reach = 33;
} // namespace

next::next() {
    sprite = spr::next;
}

void next::on_create() {
    hide_party(game());
    build_page();
}

void next::on_tap() {
    if (game().popup_open()) return;
    game().play(sound::click);
    const double off_centre = game().pointer().at.x - x;
    // Adding room_num - 1 steps back without going below 0: from page 0 it gives (0 + 2) % 3 = 2.
    if (off_centre < 0 && off_centre > -arrow_reach) next_num = (next_num + room_num - 1) % room_num;
    if (off_centre > 0 && off_centre < arrow_reach) next_num = (next_num + 1) % room_num;
    build_page();
}

void next::draw(canvas& screen) const {
    draw_self(screen);
    screen.text(position(), std::to_string(next_num + 1), centred(font_maker_ext_kov_clock));
}

void next::build_page() {
    // The old page must go before anything new is created, since this removes all page objects,
    // whichever page they were made for.
    game().destroy_all<shop_page_object>();
    game().create<item_box_floor>({160, 93});
    game().create<item_box_floor>({100, 51}, 0.6);
    game().create<item_key_show>({200, 28});
    game().seams.dress_shop_page(game(), next_num);
    shelve_goods(game(), next_num);
    if (next_num == 0) shelve_keys(game());
    if (next_num == room_num - 1) game().create<developer>({23, 160});
}

} // namespace dornwick
