/*
 * Heals the fight's monsters on a repeating alarm and shows whether a zone penalty is in force.
 * The two are independent: the healing goes on at a penalty of 0 as well.
 */
#include "activities/hunting/zone_penalty.h"

#include "activities/hunting/icon_note.h"
#include "core/controller.h"
#include "core/game.h"
#include "core/tables.h"
#include "units/unit_mob.h"

#include <cmath>

namespace dornwick {

namespace {

constexpr int regeneration_period = 3 * frames_per_second;

constexpr double percent_regained(species_type type) {
    // Bosses are ruled out before the other types are looked at.
    if (is_boss(type)) return 0;
    return is_basic_element(type) || type == species_type::event ? 1 : 5;
}

std::vector<std::string> penalty_in_force(const game& game) {
    return {"적 공격력 상승 " + to_text(game.system().zone_penalty) + "%"};
}

} // namespace

zone_penalty_icon::zone_penalty_icon() {
    sprite = spr::zone_penalty_icon;
    depth = -900;
    regeneration_.set(regeneration_period);
}

void zone_penalty_icon::on_tap() {
    show_note(*this, penalty_in_force);
}

void zone_penalty_icon::on_step() {
    image_index = game().system().zone_penalty > 0 ? 1 : 0;
}

void zone_penalty_icon::regenerate() {
    // Sets the alarm again for the next round.
    regeneration_.set(regeneration_period);
    for (auto& monster : game().all<unit_mob>()) {
        // Rounded down: at 1 percent, 250 hp_max gives 2 and anything below 100 gives nothing.
        monster.heal(std::floor(monster.hp_max() * percent_regained(monster.row.type) / 100));
    }
}

} // namespace dornwick
