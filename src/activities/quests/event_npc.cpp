/*
 * Places the two characters of the fair and trades event coins for a gift box. A tap chooses only
 * the wording of the question; the exchange looks up the coins again, since the question opens
 * however few are held.
 */
#include "activities/quests/event_npc.h"

#include "core/game.h"
#include "items/drop_item.h"
#include "items/get_item.h"

namespace dornwick {

namespace {

constexpr whole coins_per_gift = 50;

// On the fair's stage, above the heads of the pets.
constexpr point npc_event1_place{195, 84};
constexpr point npc_event2_place{233, 84};

} // namespace

event_npc::event_npc(spr picture) {
    sprite = picture;
    image_speed = 0.07;
    depth = -800;
}

void event_npc::on_tap() {
    if (game().popup_open()) return;
    game().play(sound::click);
    game().m_s(message::event_gift, game().texts.topic(offers_gift() ? "event_npc2" : "event_npc1"));
}

bool npc_event1::offers_gift() const {
    return count_held(game(), item::event_coin) >= coins_per_gift;
}

void create_event_npcs(game& game) {
    game.create<npc_event1>(npc_event1_place);
    game.create<npc_event2>(npc_event2_place);
}

void exchange_event_coins(game& game) {
    get_item* coins = find_item(game, item::event_coin);
    if (!coins) return;
    // Too few coins get a click and nothing else.
    if (coins->item_num < coins_per_gift) return game.play(sound::click);
    // One call makes one trade: 120 coins leave 70.
    coins->take(coins_per_gift);
    create_pos_item(game, {item::gift_box}, npc_event1_place - point{0, 15});
    game.play(sound::quest_completion);
}

} // namespace dornwick
