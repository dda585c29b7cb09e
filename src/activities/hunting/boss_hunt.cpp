/*
 * Fits the stage selector to boss hunts, whose fights cost meat. The waiting room can be entered
 * only with meat in stock, but it is prepare_fight that spends it, so looking around is free.
 * After a fight the stock decides whether the player returns to the boss stages or to the general
 * waiting room.
 */
#include "activities/hunting/boss_hunt.h"

#include "activities/hunting/icon_row.h"
#include "core/game.h"
#include "core/scenery.h"
#include "units/graves/grave_pet.h"
#include "units/unit_pet.h"

namespace dornwick {

namespace {

// type reads this by index, so the order is that of the tiles; the number is the count of stages.
constexpr auto boss_types = std::to_array<hunt_type>({
    {"pet", "boss_pet", 6},
    {"gold", "boss_gold", 5},
});

} // namespace

void portal_system_hunt_boss::on_create() {
    progress = game().state.map_boss_open;
}

void portal_system_hunt_boss::choose(int tile) {
    // Comes before the base class acts on the tile, so a refused party loses no meat. The list of
    // types stays usable.
    if (setting_type == selector_screen::stages && refused_for_graves(game())) return;
    stage_selector::choose(tile);
}

hunt_type portal_system_hunt_boss::type(int index) const {
    return boss_types[index];
}

void portal_system_hunt_boss::prepare_fight() {
    spend_meat(game());
    lay_scenery(game(), spr::back_hunt_boss, spr::floor_hunt_boss, 0);
    lay_icon_row(game());
}

void portal_system_hunt_boss::leave_fight() {
    if (!has_meat(game())) return game().room_goto_fade(room_id::waiting_hunt);
    game().room_goto_fade(room_id::waiting_hunt_boss);
    show(selector_screen::stages);
}

bool has_meat(const game& game) {
    return game.state.boss_replay_number > 0;
}

void spend_meat(game& game) {
    // Doesn't look at the stock itself, so has_meat must hold beforehand or the count passes zero.
    --game.state.boss_replay_number;
    game.save_at_once(game.state.boss_replay_number, game.state.boss_replay_delay);
}

bool refused_for_graves(game& game) {
    // Refuses only if there are graves and no standing pet; a field with neither isn't refused
    // here.
    if (game.exists<unit_pet>() || !game.exists<grave_pet>()) return false;
    // The village's own words for a party that left its fallen behind; OK only closes the box.
    const auto& texts = game.texts;
    game.m_s(message::notice, {texts.basics("constraint_title5"), texts.basics("constraint_guide5"),
                               texts.basics("constraint_ok"), texts.basics("constraint_no")});
    return true;
}

void enter_boss_waiting_room(game& game) {
    if (!has_meat(game)) return;
    game.room_goto_fade(room_id::waiting_hunt_boss);
    game.play(sound::click);
}

} // namespace dornwick
