/*
 * Finds the quest step under way in a table of leads and moves an animated icon to whatever the
 * player must touch next. Each lead pairs a step with an aim function, which returns a place and a
 * gesture, or nothing when there is nothing to point at. A lead can also name a village page, and
 * until that page is on view the icon points at the widget that leads there. A lead with a goal
 * has its step completed from here. The aims and goals read a const game; on_end_step does the
 * completing and the moving.
 */
#include "activities/quests/quest_pointer.h"

#include "activities/hunting/basic_hunt.h"
#include "activities/hunting/waiting_rooms.h"
#include "activities/hunting/waves.h"
#include "activities/village/status_bar.h"
#include "core/game.h"
#include "items/get_item.h"
#include "items/item_room_change.h"
#include "items/item_upgrade_system.h"
#include "items/item_wastebasket.h"
#include "units/graves/risen.h"
#include "units/storage/friend_item.h"
#include "units/storage/storage_pet.h"
#include "units/unit_pet.h"

#include <algorithm>
#include <functional>

namespace dornwick {

namespace {

constexpr spr tap = spr::quest_press_icon;
constexpr spr double_tap = spr::quest_press_double_icon;
constexpr spr drag = spr::quest_press_drag_icon;

constexpr int wave_to_reach = 3;

struct sign {
    point at;
    spr gesture = tap;
};
// Empty when there is nothing to point at.
using hint = std::optional<sign>;

hint on(const instance* target, spr gesture = tap) {
    return target ? hint{{target->position(), gesture}} : std::nullopt;
}

// A landmark that is not in the room comes back from find as null, which the overload above turns
// into an empty hint.
hint on(const game& game, landmark::name wanted) {
    return on(game.all<landmark>().find([&](const landmark& each) { return each.known_as == wanted; }));
}

// Place 0 is the leftmost tile at x 85 and each further tile is 50 to the right, so place 2 is at
// x 185.
hint on_tile(int position) {
    return sign{{85.0 + 50 * position, 60}};
}

// Keeps overwriting the result, so the last match in the order of all<T>() wins. That is the
// newest one as long as older instances are listed first.
template <class T, class Test>
const T* newest(const game& game, Test test) {
    const T* found = nullptr;
    for (const T& each : game.all<T>()) {
        if (std::invoke(test, each)) found = &each;
    }
    return found;
}

const get_item* newest_equipment(const game& game) {
    return newest<get_item>(game, &get_item::is_equipment);
}

const unit_pet* newest_equipped_pet(const game& game) {
    return newest<unit_pet>(game, &unit_pet::item_equip);
}

// Where each step's work is

hint reviver(const game& game) {
    return on(game.first<risen>());
}

hint home_icon(const game& /*game*/) {
    return sign{{291, 157}};
}

// Two stages in one aim: the guide entry wins as soon as it exists, and until then the icon points
// at set_up.
hint help_entry(const game& game) {
    const hint entry = on(game, landmark::name::guide);
    return entry ? entry : on(game, landmark::name::set_up);
}

// Follows the player from the village to the first stage. The first tile is pointed at only while
// the strip stands at portal_num 0; once it is scrolled on, place 0 holds another tile and the
// hint is dropped. In the basic hunt the stage selector must also belong to portal_type 0, or the
// icon would mark the first stage of another element.
hint first_fire_stage(const game& game) {
    if (game.in_village()) return on(game, landmark::name::dmg_widget);
    if (const auto* strip = game.first<portal_system_hunt>()) return strip->portal_num == 0 ? on_tile(0) : std::nullopt;
    const auto* strip = game.first<portal_system_hunt_basics>();
    if (!strip || strip->portal_num != 0) return std::nullopt;
    const bool on_elements = strip->setting_type == selector_screen::types;
    const bool on_fire_stages = strip->setting_type == selector_screen::stages && strip->portal_type == 0;
    return on_elements || on_fire_stages ? on_tile(0) : std::nullopt;
}

// Until a hunt has its wave switch, this leads the player there by way of first_fire_stage. After
// that it points at the switch while waves are off and wave 3 has not been reached.
hint wave_switch(const game& game) {
    const auto* waves = game.first<hunting_wave>();
    if (!waves) return first_fire_stage(game);
    return waves->wave_on == wave_mode::off && waves->wave_number < wave_to_reach ? on(waves) : std::nullopt;
}

hint mine(const game& game) {
    constexpr int mine_tile = 2;
    if (game.in_village()) return on(game, landmark::name::dmg_widget);
    const auto* strip = game.first<portal_system_hunt>();
    // portal_num is how far the strip has scrolled, so the tile's place is the difference: at 0 it
    // is place 2 (x 185), at 2 it is place 0 (x 85), and from 3 on it has left the strip and gets
    // no hint.
    return strip && strip->portal_num <= mine_tile ? on_tile(mine_tile - strip->portal_num) : std::nullopt;
}

hint egg(const game& game) {
    return on(newest<get_item>(game, &get_item::is_egg), double_tap);
}

hint store_icon(const game& game) {
    return on(game.first<friend_item>(), drag);
}

hint stored_pet(const game& game) {
    return on(game.first<storage_pet>(), double_tap);
}

hint equipment(const game& game) {
    return on(newest_equipment(game), drag);
}

hint equipped_pet(const game& game) {
    return on(newest_equipped_pet(game), double_tap);
}

// The bin has to be switched to selling before equipment is dragged, so it comes first, but not
// when there is no equipment to sell. With neither, equipment() returns an empty hint.
hint sale(const game& game) {
    const auto* bin = game.first<item_wastebasket>();
    return bin && !bin->selling && newest_equipment(game) ? on(bin, double_tap) : equipment(game);
}

// The cell is a template argument rather than a parameter so that each instance is a plain
// function that fits lead::aim.
template <village_integration_icon::cell Which>
hint status_cell(const game& game) {
    const auto* bar = game.first<village_integration_icon>();
    return bar ? hint{{bar->place_of(Which)}} : std::nullopt;
}

hint equipment_to_send_down(const game& game) {
    return game.on_lower_screen() ? std::nullopt : equipment(game);
}

hint way_down(const game& game) {
    return game.on_lower_screen() ? std::nullopt : on(game.first<item_room_change>());
}

// The goals that the pointer watches

bool pet_stored(const game& game) {
    // The page has to be on view as well, so a pet already in storage does not complete the step
    // from somewhere else.
    return game.view.x == page::pets && game.exists<storage_pet>();
}

bool pet_equipped(const game& game) {
    return game.view.x == page::items && newest_equipped_pet(game);
}

bool wave_reached(const game& game) {
    const auto* waves = game.first<hunting_wave>();
    return waves && waves->wave_number >= wave_to_reach;
}

bool equipment_sent_down(const game& game) {
    // Anything below y 200 counts as being on the lower screen; one such piece of equipment is
    // enough.
    return game.all<get_item>().find([](const get_item& each) { return each.is_equipment() && each.y > 200; });
}

bool upgrade_running(const game& game) {
    return game.exists<item_strengthen_effect>();
}

// A page of the village, and the widget of the top bar that leads to it.
struct destination_page {
    double view_x;
    landmark::name widget;
};

constexpr destination_page item_box{page::items, landmark::name::def_widget};
constexpr destination_page egg_box{page::eggs, landmark::name::hp_widget};
constexpr destination_page pet_storage{page::pets, landmark::name::exp_text};

// Steps are doubles because some lie between whole numbers, such as 1.5 and 17.5. Rows that skip
// on_page name their fields, since the plain form fills them in order.
struct lead {
    double step;
    hint (*aim)(const game&);
    std::optional<destination_page> on_page{}; // from anywhere else it shows the way there
    // Null where the step is completed elsewhere; steps 12 to 14, for instance, are completed when
    // the status bar opens its offer.
    bool (*goal)(const game&) = nullptr;
    bool leaves_village = false;
};

// The first row whose step is under way is used. Steps such as 4 and 15 have no row, and then
// on_end_step finds no lead.
constexpr auto leads = std::to_array<lead>({
    {1, reviver},
    {1.5, home_icon},
    {2, help_entry},
    {.step = 3, .aim = first_fire_stage, .leaves_village = true},
    {.step = 5, .aim = first_fire_stage, .leaves_village = true},
    {6, egg, egg_box},
    {7, store_icon, pet_storage, pet_stored},
    {8, stored_pet, pet_storage},
    {9, equipment, item_box, pet_equipped},
    {10, equipped_pet, item_box},
    {11, sale, item_box},
    {12, status_cell<village_integration_icon::capacity>, item_box},
    {13, status_cell<village_integration_icon::capacity>, egg_box},
    {14, status_cell<village_integration_icon::capacity>, pet_storage},
    {16, status_cell<village_integration_icon::party_size>, pet_storage},
    {.step = 17.5, .aim = wave_switch, .goal = wave_reached, .leaves_village = true},
    {.step = 18, .aim = mine, .leaves_village = true},
    {20, equipment_to_send_down, item_box, equipment_sent_down},
    {21, way_down, item_box, upgrade_running},
});

// During step 6, for example, any page but page::eggs makes the icon point at hp_widget, and the
// egg itself is looked for after the player has arrived.
hint hint_of(const lead& current, const game& game) {
    const auto& wanted = current.on_page;
    return wanted && game.view.x != wanted->view_x ? on(game, wanted->widget) : current.aim(game);
}

} // namespace

quest_press_icon::quest_press_icon() {
    sprite = tap;
    image_speed = 0.2;
    depth = -970;
    visible = false;
}

void quest_press_icon::on_end_step() {
    auto& state = game().state;
    if (state.quest_sub_check == quest_phase::done) return destroy();
    const auto* const current =
        std::ranges::find_if(leads, [&](const lead& each) { return state.quest_under_way(each.step); });
    if (current == leads.end()) return;

    // A persistent icon survives the change of room, which the steps that lead out into a hunt
    // need.
    persistent = current->leaves_village;
    // Tested whether or not there is a hint to show. Step 17.5 depends on this: from wave 3 on its
    // aim returns nothing, which is just when its goal holds.
    if (current->goal && current->goal(game())) state.complete_quest(current->step);
    const hint shown = hint_of(*current, game());
    visible = shown.has_value();
    if (!shown) return;
    move_to(shown->at);
    sprite = shown->gesture;
}

} // namespace dornwick
