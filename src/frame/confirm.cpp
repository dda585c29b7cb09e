/*
 * Takes the message whose box was answered with OK and calls the one feature function that carries
 * it out. Nothing is kept here: what an action needs beyond the game and, for some, the message
 * id, it must find in the game itself. launch() hands this function to the game through
 * whole_game.
 */
#include "frame/confirm.h"

#include "activities/hunting/boss_hunt.h"
#include "activities/hunting/icon_row.h"
#include "activities/hunting/repeat_hunting.h"
#include "activities/quests/event_npc.h"
#include "activities/quests/quest_giver.h"
#include "activities/village/status_bar.h"
#include "activities/zones/zone_dresser.h"
#include "core/game.h"
#include "frame/review.h"
#include "frame/settings/drop_down.h"
#include "frame/system.h"
#include "frame/title/start_buttons.h"
#include "frame/title/title.h"
#include "frame/top_bar/widgets.h"
#include "items/item_wastebasket.h"
#include "items/making/item_mix_system.h"
#include "items/shop/goods.h"
#include "items/shop/keys.h"
#include "items/shop/skill_book_shop.h"
#include "persistence/online/ranking.h"
#include "units/costumes/costume_system.h"
#include "units/souls/soul_shop.h"
#include "units/storage/soul_steal.h"

namespace dornwick {

// Without a default, so that the compiler finds a message that has no action.
void confirm(game& game, message id) {
    // Each case returns, so none runs into the next; a value outside the list does nothing.
    switch (id) {
    // Nothing to carry out, only the click.
    case message::notice: return game.play(sound::click);

    case message::new_game: return start_new_game(game);
    // Needs a living title, as set_up_title() creates one in the title room; first() is null where
    // there is none.
    case message::load_backup: return game.first<title>()->load_chosen_backup();
    // Goes through the system instance, which must exist by then; set_up_title() creates it.
    case message::quit: return game.first<system>()->run_later(system::errand::quit);

    case message::board: return visit_board(game);
    case message::board_events: return game.first<system>()->run_later(system::errand::board_events);
    // The answer to the box that ask_for_review_once() opens.
    case message::review: return open_store_for_review(game);
    case message::nickname: return confirm_nickname(game);

    case message::quest: return confirm_quest(game);
    case message::party_size: return expand_party(game);
    case message::capacity: return expand_storage(game);
    case message::sell_mode: return switch_sell_mode(game);
    case message::soul_steal: return switch_soul_steal(game);
    case message::constraint: return show_constraint(game);

    case message::boss: return enter_boss_waiting_room(game);
    case message::mine: return enter_mine(game);
    // Plain zones differ only in the zone passed on, while the boss and the mine above have
    // entrances of their own.
    case message::training: return enter_zone(game, zone::training);
    case message::fishing: return enter_zone(game, zone::fishing);
    case message::event_zone: return enter_zone(game, zone::event);
    case message::shop: return enter_zone(game, zone::shop);
    case message::soul_shop: return enter_zone(game, zone::soul_shop);
    case message::costume_shop: return enter_zone(game, zone::costumes);
    case message::making: return enter_zone(game, zone::making);
    case message::skill_book_shop: return enter_zone(game, zone::skill_books);

    case message::escape: return escape_to_village(game);
    case message::hunting_repeat: return switch_repeat_hunting(game);

    // The five boxes share one action, which gets the id to tell them apart; the packages below do
    // the same.
    case message::key_box_normal:
    case message::key_box_rare:
    case message::key_box_epic:
    case message::key_box_unique:
    case message::key_box_legend: return open_key_box(game, id);
    case message::key_package1:
    case message::key_package2:
    case message::key_package3: return buy_key_package(game, id);
    case message::buy_goods: return buy_goods(game);
    case message::buy_soul: return buy_soul(game);
    case message::costume: return confirm_costume(game);
    case message::make_item: return make_item(game);
    // Both draws run the same purchase, and only the kind of draw differs.
    case message::skill_book_draw: return buy_skill_book(game, book_draw::normal);
    case message::special_skill_book_draw: return buy_skill_book(game, book_draw::special);
    case message::event_gift: return exchange_event_coins(game);
    }
}

} // namespace dornwick
