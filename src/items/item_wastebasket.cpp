/*
 * Moves the sell bin and sells what meets it. Each step drags the bin unless a popup is open and,
 * in the village, puts it back in its place when the page changes. On collisions it goes through
 * the items, skill books and pet tokens: in sell mode a touched one in sight goes to its own
 * offer(), which pays for it and destroys it, and otherwise the bin gives way. The mode is shared
 * by all of this: a double release only asks, switch_sell_mode() flips it and put_away() clears
 * it.
 */
#include "items/item_wastebasket.h"

#include "core/game.h"
#include "core/tables.h"
#include "items/drop_item.h"
#include "items/get_item.h"
#include "items/sale.h"
#include "units/skill_books/item_skill_book.h"
#include "units/storage/storage_pet.h"

#include <algorithm>

namespace dornwick {

namespace {

constexpr double selling_quest = 11;

// On the field it waits at the item page's spot.
constexpr point spot_for(double page) {
    if (page == page::eggs) return {943, 120};
    return page == page::pets ? point{1263, 120} : point{623, 73};
}

// Items, books and tokens keep their places in every room, but only those that the player sees count.
bool in_sight(const get_item& ware) {
    return ware.shown();
}

bool in_sight(const item_skill_book& book) {
    return !book.lock && book.game().exists<skill_book_editor>();
}

bool in_sight(const storage_pet& token) {
    return token.game().view.x == page::pets;
}

void offer(get_item& ware, item_wastebasket& bin) {
    // Either the ware itself is being dragged, or the bin is dragged onto a ware whose
    // item_destroy_on() agrees. Two that merely lie on each other don't trade.
    if (!ware.scr_drag && !(bin.scr_drag && ware.item_destroy_on())) return;
    auto& game = bin.game();
    game.state.complete_quest(selling_quest);
    const whole sell = game.tables.table_item[ware.num].sell;
    // The proceeds are created from the ware, so it must still exist here and is destroyed only
    // afterwards.
    for (const grant& goods : item_proceeds(ware.record(), ware.item_num, sell)) create_item(ware, goods);
    ware.destroy();
}

void offer(item_skill_book& book, item_wastebasket& bin) {
    if (!book.scr_drag && !bin.scr_drag) return;
    // The gold is created from the bin, not from the book, so the book can go first.
    book.destroy();
    create_item(bin, skill_book_proceeds);
}

void offer(storage_pet& token, item_wastebasket& bin) {
    if (!token.scr_drag && !bin.scr_drag) return;
    for (const grant& goods : pet_proceeds(token.record().num)) create_item(bin, goods);
    token.destroy();
}

} // namespace

item_wastebasket::item_wastebasket() {
    sprite = spr::item_wastebasket;
    depth = -881;
}

void item_wastebasket::on_double_release() {
    if (game().popup_open()) return;
    game().m_s(message::sell_mode, game().texts.topic(selling ? "sell2" : "sell"));
    game().play(sound::click);
}

void item_wastebasket::on_step() {
    if (game().popup_open()) {
        scr_drag = false;
    } else {
        drag_obj();
    }
    if (game().in_village()) follow_page();
    image_index = selling ? 1 : 0;
}

void item_wastebasket::on_collisions() {
    meet_all<get_item>();
    meet_all<item_skill_book>();
    meet_all<storage_pet>();
}

void item_wastebasket::put_away(point place) {
    selling = false;
    move_to(place);
}

// It stays on the upper half, out of reach from the lower one.
void item_wastebasket::follow_page() {
    // The remembered page starts empty and so equals no page, which makes the first call place the
    // bin. On the lower screen it is placed again at each call, and every placing ends sell mode.
    if (wastebasket_move_ == game().view.x && !game().on_lower_screen()) return;
    wastebasket_move_ = game().view.x;
    put_away(spot_for(game().view.x));
}

template <class Ware>
void item_wastebasket::meet_all() {
    for (auto& ware : game().all<Ware>()) {
        if (!touches(ware) || !in_sight(ware)) continue;
        if (selling) {
            offer(ware, *this);
        } else {
            back_away_from(ware);
        }
    }
}

void item_wastebasket::back_away_from(const instance& other) {
    const rect room = game().room_area();
    // x and y are where the sprite's origin stands, so the limits allow for the parts on either
    // side of it. With a sprite 30 wide, its origin 10 in and the room's right edge at 320, x
    // stays within 10 to 300.
    x = std::clamp(x, origin().x, room.right - size().x + origin().x);
    y = std::clamp(y, origin().y, room.bottom - size().y + origin().y);
    give_way_to(other);
}

void switch_sell_mode(game& game) {
    for (auto& bin : game.all<item_wastebasket>()) bin.selling = !bin.selling;
    game.play(sound::click);
}

} // namespace dornwick
