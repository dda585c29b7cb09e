/*
 * Leads from a type to a stage and into its fight, staying alive across the rooms. portal_num is
 * the scroll offset while the player chooses and the stage during the fight, so it changes
 * together with setting_type. The start of the hunt room sets up the stage, and on_step then waits
 * for its monsters to appear and vanish before it credits the progress.
 */
#include "activities/hunting/stage_selector.h"

#include "activities/hunting/field.h"
#include "core/game.h"
#include "core/tables.h"

#include <algorithm>

namespace dornwick {

stage_selector::stage_selector(spr emblems) : emblems_(emblems) {
    depth = -913;
    persistent = true;
}

void stage_selector::on_step() {
    if (game().in_village() || game().room() == room_id::waiting_hunt) return destroy();
    if (game().room() == room_id::hunt && setting_type == selector_screen::fight) credit_progress();
}

void stage_selector::credit_progress() {
    if (monsters_live(game())) {
        map_open_on_ = true;
    } else if (map_open_on_) {
        int& cleared = progress[portal_type];
        // Beating stage 3 again leaves a progress of 7 alone, and nothing passes the type's last
        // stage.
        cleared = std::min(type(portal_type).map_max, std::max(cleared, stage_number()));
    }
}

void stage_selector::on_room_start() {
    if (game().room() != room_id::hunt) return;
    // The selector outlives the room, so the flag may still be set from the fight before. Left so,
    // the field would count as won before its first monster.
    map_open_on_ = false;
    prepare_fight();
    const auto row_name = std::string{type(portal_type).type_name} + std::to_string(stage_number());
    begin_stage(game(), game().tables.table_stage_mob.named(row_name));
}

int stage_selector::tile_count() const {
    // Without tiles the strip can't scroll, which would overwrite the stage in portal_num.
    if (game().room() == room_id::hunt) return 0;
    switch (setting_type) {
    case selector_screen::types: return static_cast<int>(progress.size());
    case selector_screen::stages: return type(portal_type).map_max;
    default: return 0;
    }
}

void stage_selector::draw_tile(canvas& screen, int tile, point centre) const {
    if (setting_type == selector_screen::types) return draw_emblem(screen, emblems_, tile, type(tile).label, centre);
    const colour shade = tile < progress[portal_type] ? white : black;
    draw_emblem(screen, emblems_, portal_type, "stage" + std::to_string(tile + 1), centre, shade);
}

bool stage_selector::can_choose(int tile) const {
    // Tiles count from 0: with 3 stages cleared, tile 3 is stage 4, the next to beat, and tile 4
    // is still closed.
    return setting_type == selector_screen::types || tile <= progress[portal_type];
}

void stage_selector::choose(int tile) {
    if (setting_type == selector_screen::types) {
        portal_type = tile;
        return choose_type();
    }
    game().room_goto_fade(room_id::hunt);
    setting_type = selector_screen::fight;
    portal_num = tile;
}

bool stage_selector::can_leave() const {
    return !fight_is_on(game());
}

void stage_selector::leave() {
    switch (setting_type) {
    case selector_screen::types: return game().room_goto_fade(room_id::waiting_hunt);
    case selector_screen::fight: return leave_fight();
    default: return show(selector_screen::types);
    }
}

void stage_selector::show(selector_screen next) {
    setting_type = next;
    portal_num = 0;
}

} // namespace dornwick
