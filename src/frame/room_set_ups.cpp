/*
 * Fills each room with its instances when the game enters it. set_up_room() picks the builder by
 * room id, and the builders share helpers for services, pages, scenery and selectors. What
 * survives a room change is still alive when they run, so create_unless_exists() is used where an
 * instance may have come along, and create() where a new one is wanted on every entry.
 */
#include "frame/room_set_ups.h"

#include "activities/hunting/basic_hunt.h"
#include "activities/hunting/boss_hunt.h"
#include "activities/hunting/waiting_rooms.h"
#include "activities/quests/quest_giver.h"
#include "activities/village/reward.h"
#include "activities/village/status_bar.h"
#include "core/game.h"
#include "core/item_info.h"
#include "core/scenery.h"
#include "frame/background_opacity.h"
#include "frame/logo_fades.h"
#include "frame/review.h"
#include "frame/settings/drop_down.h"
#include "frame/settings/game_end_icon.h"
#include "frame/settings/sound_ctrl.h"
#include "frame/system.h"
#include "frame/title/language_setting.h"
#include "frame/title/start_buttons.h"
#include "frame/title/title.h"
#include "frame/top_bar/meat_counter.h"
#include "frame/top_bar/real_time_info.h"
#include "frame/top_bar/widgets.h"
#include "items/item_areas.h"
#include "items/item_room_change.h"
#include "items/item_wastebasket.h"
#include "persistence/load.h"
#include "persistence/online/attendance.h"
#include "persistence/online/blacklist.h"
#include "persistence/online/event_icon.h"
#include "persistence/online/ranking.h"
#include "persistence/online/version_up.h"
#include "persistence/online/web_save_system.h"
#include "persistence/online/web_system.h"
#include "persistence/save.h"
#include "persistence/save_button.h"
#include "units/graves/risen.h"
#include "units/mixing/mixing.h"
#include "units/storage/friend_item.h"
#include "units/storage/soul_steal.h"

namespace dornwick {

namespace {

void set_up_title(game& game) {
    // Runs before anything in the title room exists, so that nothing here meets a half-finished
    // save.
    finish_interrupted_saves(game);
    game.create<room_fade_title>();
    game.create<room_resource>({0, 0}, spr::back_title, 0, 2);
    game.create<room_resource>({320, 360}, spr::floor_normal, static_cast<int>(zone::training), 2);
    game.create<system>();
    game.create<game_start>();
    game.create<start_village_open>();
    game.create<title>({320, 70});
    game.create<language_setting>({50, 30});
    game.create<web_system>();
    // Left out when the settings name no store page.
    if (!game.settings.store_page.empty()) game.create<version_up>({442, 352});
}

// Those made only if missing keep their state when they outlive the last room. One that was
// dismissed with that room no longer counts as existing and is made anew.
void start_services(game& game) {
    game.create_unless_exists<save>();
    game.create<item_info>();
    game.create_unless_exists<sound_ctrl>();
    game.create_unless_exists<time>();
    game.create<blacklist>();
    game.create_unless_exists<web_save_system>();
    game.create_unless_exists<top_bar>();
}

// Made after the quest giver and the services but before the icons, so these get a press ahead of
// the icon bar.
void lay_out_pages(game& game) {
    game.create<risen>();
    game.create<item_boxes>();
    game.create<item_room_change>({623, 50});
    game.create<item_wastebasket>({618, 120});
    game.create<friend_item>();
    game.create<soul_steal>();
}

// Scenery that shares a depth is covered in the order of these lines, the later over the earlier.
void lay_village_scenery(game& game) {
    game.create<background_opacity>();
    game.create<icon_cover>();
    game.create<room_resource>({0, 0}, spr::back_village);
    game.create<room_resource>({0, 180}, spr::back_village);
    game.create<room_resource>({640, 180}, spr::floor_village);
}

// One row at height 31, from left to right; a new icon needs a free place between its neighbours'
// x values.
void lay_icon_bar(game& game) {
    game.create<set_up>({9, 31});
    game.create<save_button>({32, 31});
    game.create<game_end_icon>({50, 31});
    game.create<ranking_icon>({68, 31});
    game.create<attendance_book>({84, 31});
    game.create<reward>({100, 31});
    game.create<event_icon>({124, 31});
    game.create<mix_lock>({154, 31});
}

// The order counts: a press reaches the older first, and among equal depths the newer is drawn on top.
void set_up_village(game& game) {
    // First of all, so that in the village the fade is older than anything else made here.
    game.create<room_fade_village>();
    create_quest_giver(game);
    start_services(game);
    lay_out_pages(game);
    lay_village_scenery(game);
    lay_icon_bar(game);
    game.create<village_integration_icon>();
    // Made last, and only if none has come along from another room.
    game.create_unless_exists<real_time_info>();
}

constexpr point selector_place{290, 50};

// The ways to the hunts and to the shops both borrow the training ground's scenery.
template <class Selector>
void set_up_crossroads(game& game) {
    // A fresh selector on every visit, unlike in set_up_stage_choice().
    game.create<Selector>(selector_place);
    lay_scenery(game, spr::back_normal, spr::floor_normal, static_cast<int>(zone::training));
}

// A selector that returns from a fight is still there, on the screen that it left.
template <class Selector>
void set_up_stage_choice(game& game, int scenery) {
    // An existing selector is kept as it is, and the place given here is then ignored. Plain
    // create() would put a second one beside it and lose the screen the player had reached.
    game.create_unless_exists<Selector>(selector_place);
    lay_scenery(game, spr::back_waiting_hunt, spr::floor_waiting_hunt, scenery);
}

} // namespace

// By the time a room is built, change_room() has dismissed all that is not persistent and put the
// view back to the origin. on_room_start() follows, so builders need not call it.
void set_up_room(game& game) {
    // Without a default, so each room is named here, even those with nothing to build.
    switch (game.room()) {
    case room_id::start: return set_up_title(game);
    case room_id::village: return set_up_village(game);
    case room_id::waiting_hunt: return set_up_crossroads<portal_system_hunt>(game);
    case room_id::waiting_shop: return set_up_crossroads<portal_system_shop>(game);
    // The basic and the boss stages share backdrop and floor and differ in the selector and the
    // scenery number, 0 or 1.
    case room_id::waiting_hunt_basics:
        set_up_stage_choice<portal_system_hunt_basics>(game, 0);
        // Comes after the stage is laid out, and does nothing for a player who was asked before or
        // has attended fewer than 4 times.
        return ask_for_review_once(game);
    case room_id::waiting_hunt_boss: return set_up_stage_choice<portal_system_hunt_boss>(game, 1);
    case room_id::hunt:
    case room_id::normal: return; // the selector or the dresser that leads there builds the room
    }
}

} // namespace dornwick
