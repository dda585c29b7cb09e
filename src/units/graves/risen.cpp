#include "units/graves/risen.h"

#include "core/game.h"
#include "engine/particles.h"
#include "units/graves/grave_pet.h"
#include "units/unit_pet.h"

namespace dornwick {

namespace {

// A figure of eight in the field's sky, clear of the icon bar, the quest giver and the pets' heads.
constexpr auto route = std::to_array<point>(
    {{150, 70}, {205, 50}, {250, 60}, {250, 82}, {205, 90}, {95, 50}, {50, 60}, {50, 82}, {95, 90}});

} // namespace

risen::risen() : path_obj_risen_(route) {
    sprite = spr::nabe;
    image_speed = 0.3;
    depth = -830;
}

void risen::on_create() {
    move_to(path_obj_risen_.at(0));
}

void risen::on_step() {
    const point next = path_obj_risen_.at(++travelled_);
    image_angle = bearing(position(), next);
    move_to(next);
}

void risen::on_tap() {
    if (game().popup_open()) return;
    if (!game().state.complete_quest(1) && game().state.quest_check < 1.5) return;
    game().create<particle_emitter>(position(), firework(yellow)).depth = depth + 1;
    game().play(sound::risen);
    for (auto& grave : game().all<grave_pet>()) grave.resurrection = revival::free;
    for (auto& pet : game().all<unit_pet>()) pet.hp = pet.hp_max();
}

} // namespace dornwick
