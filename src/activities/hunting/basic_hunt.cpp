/*
 * Fits the shared stage selector to the hunts by element. Choosing an element leads to its stages
 * if is_open allows it, and otherwise to a lock notice. The fight hooks set up the scenery and
 * icons beforehand and return to the stage list afterwards. Progress comes from the map_open
 * state, which holds the number of cleared stages per element.
 */
#include "activities/hunting/basic_hunt.h"

#include "activities/hunting/element_locks.h"
#include "activities/hunting/icon_row.h"
#include "activities/hunting/waves.h"
#include "core/game.h"
#include "core/scenery.h"
#include "core/tables.h"

namespace dornwick {

void portal_system_hunt_basics::on_create() {
    progress = game().state.map_open;
}

hunt_type portal_system_hunt_basics::type(int index) const {
    const auto word = name_of(static_cast<element>(index));
    return {word, word, stages_per_element};
}

void portal_system_hunt_basics::choose_type() {
    const auto chosen = static_cast<element>(portal_type);
    if (is_open(game(), chosen)) return show(selector_screen::stages);
    show(selector_screen::lock_notice);
    game().create<notice_map>({80, 60}, chosen);
}

void portal_system_hunt_basics::prepare_fight() {
    lay_scenery(game(), spr::back_hunt_basics, spr::floor_hunt_basics, portal_type);
    lay_basic_hunt_icon_row(game());
}

void portal_system_hunt_basics::leave_fight() {
    game().room_goto_fade(room_id::waiting_hunt_basics);
    show(selector_screen::stages);
}

void portal_system_hunt_basics::draw_tile(canvas& screen, int tile, point centre) const {
    stage_selector::draw_tile(screen, tile, centre);
    // Only on the screen of types is a tile an element and so a valid index into progress; on the
    // stage screen it would mark the wrong thing.
    if (setting_type == selector_screen::types && progress[tile] >= stages_per_element) {
        draw_clear_mark(screen, centre - point{0, 10});
    }
}

bool portal_system_hunt_basics::can_leave() const {
    const auto* waves = game().first<hunting_wave>();
    // A wave hunt that is still on blocks leaving, in addition to whatever the base class asks.
    return stage_selector::can_leave() && (!waves || waves->wave_on == wave_mode::off);
}

void portal_system_hunt_basics::leave() {
    // The notice is an actor of its own, made by choose_type, so it has to be removed along with
    // the selector.
    game().destroy_all<notice_map>();
    stage_selector::leave();
}

} // namespace dornwick
