/*
 * Carries a chosen zone through a room change. enter_zone() starts the fade and creates the
 * dresser while the old room is still there; being persistent, it lives on into the shared room,
 * where on_room_start() furnishes the zone and lays its scenery. From then on it is the exit,
 * whose press fades to a waiting room, and it destroys itself once the room is another.
 */
#include "activities/zones/zone_dresser.h"

#include "activities/fishing/fishing_control.h"
#include "activities/fishing/fishing_info.h"
#include "activities/fishing/fishing_npc.h"
#include "activities/hunting/boss_hunt.h"
#include "activities/hunting/icon_row.h"
#include "activities/hunting/tile_strip.h"
#include "activities/quests/event_npc.h"
#include "activities/zones/mine.h"
#include "activities/zones/training.h"
#include "core/controller.h"
#include "core/game.h"
#include "core/message_box.h"
#include "core/scenery.h"
#include "items/making/item_mix_system.h"
#include "items/shop/browser.h"
#include "items/shop/skill_book_shop.h"
#include "units/costumes/costume_system.h"
#include "units/souls/soul_shop.h"

namespace dornwick {

namespace {

// Shop, soul shop, costumes, making and skill books take the default.
constexpr room_id waiting_room_of(zone place) {
    switch (place) {
    case zone::event:
    case zone::training:
    case zone::fishing:
    case zone::mine: return room_id::waiting_hunt;
    default: return room_id::waiting_shop;
    }
}

} // namespace

portal_system_normal::portal_system_normal(zone chosen) : add_name(chosen) {
    depth = -880;
    persistent = true;
}

void portal_system_normal::on_room_start() {
    // The dresser outlives room starts, so this mark keeps the zone from being built twice.
    if (dressed_) return;
    dressed_ = true;
    furnish();
    lay_scenery(game(), spr::back_normal, spr::floor_normal, static_cast<int>(add_name));
}

void portal_system_normal::furnish() {
    switch (add_name) {
    case zone::event: create_event_npcs(game()); break;
    case zone::shop: game().create<next>({160, 150}); break;
    case zone::soul_shop: shelve_souls(game()); break;
    case zone::costumes: game().create<costume_system>({160, 50}); break;
    case zone::training: game().create<training_dps_icon>({136, 29}); break;
    case zone::fishing:
        // The penalty is kept in the controller, which outlasts the rooms, so a value set
        // elsewhere would still count here.
        game().system().zone_penalty = 0;
        game().create<fishing_info>({17, 30});
        game().create<fishing_control>({296, 73});
        game().create<fishing_npc>({124, 80}); // in the boat, where no pet walks over its words
        break;
    case zone::mine:
        game().system().zone_penalty = 0;
        lay_icon_row(game());
        game().create<mine_control>(position());
        break;
    case zone::making: game().create<item_mix_system>({160, 80}); break;
    case zone::skill_books: open_skill_book_shop(game()); break;
    }
}

void portal_system_normal::on_press(point at) {
    // The dresser already exists in the old room while the fade runs, and its exit must not answer
    // there.
    if (game().room() != room_id::normal || game().busy() || !exit_area.contains(at)) return;
    game().room_goto_fade(waiting_room_of(add_name));
    game().play(sound::click);
}

void portal_system_normal::on_step() {
    // Before the zone is built the room is still the old one, and without the check of dressed_
    // the dresser would be gone before it arrived.
    if (dressed_ && game().room() != room_id::normal) destroy();
}

void portal_system_normal::draw(canvas& screen) const {
    draw_exit(screen);
}

void enter_zone(game& game, zone chosen) {
    // A running fade refuses a second one and an existing dresser refuses a second choice, so of
    // two calls in quick succession the first zone stands.
    game.room_goto_fade(room_id::normal);
    game.play(sound::click);
    game.create_unless_exists<portal_system_normal>(game.view + text_box_ok_background::place_in_view, chosen);
}

void enter_mine(game& game) {
    // Both checks come before the meat is spent, so a refusal costs nothing.
    if (!has_meat(game) || refused_for_graves(game)) return;
    spend_meat(game);
    enter_zone(game, zone::mine);
}

} // namespace dornwick
