#include "frame/room_set_ups.h"

#include "activities/village/reward.h"
#include "core/controller.h"
#include "core/game.h"
#include "core/item_info.h"
#include "core/scenery.h"
#include "items/item_areas.h"
#include "items/item_room_change.h"
#include "items/item_wastebasket.h"
#include "text/language.h"

namespace dornwick {

namespace {

void set_up_title(game& game) {
    game.create<controller>();
    use_language(game, korean);
    // TODO web_system
}

void set_up_village(game& game) {
    // TODO room_fade_village

    // TODO npc_quest1

    // TODO save

    game.create<item_info>();

    // TODO sound_ctrl, time

    // TODO blacklist, web_save_system

    // TODO the five widgets

    // TODO risen

    game.create<item_boxes>();
    game.create<item_room_change>({623, 50});
    game.create<item_wastebasket>({618, 120});

    // TODO friend_item, soul_steal

    // TODO background_opacity
    game.create<icon_cover>();
    game.create<room_resource>({0, 0}, spr::back_village);
    game.create<room_resource>({0, 180}, spr::back_village);
    game.create<room_resource>({640, 180}, spr::floor_village);

    // TODO set_up

    // TODO save_button

    // TODO game_end_icon

    // TODO ranking_icon, attendance_book

    game.create<reward>({100, 31});

    // TODO event_icon

    // TODO mix_lock

    // TODO village_integration_icon

    // TODO real_time_info
}

} // namespace

void set_up_room(game& game) {
    switch (game.room()) {
    case room_id::start: return set_up_title(game);
    case room_id::village: return set_up_village(game);
    default: return; // TODO the waiting rooms
    }
}

} // namespace dornwick
