/*
 * Drives a cast by one step per tap, choosing the step from the phase of the current
 * fishing_effect. The button keeps no phase of its own: with no effect alive it reads as idle. The
 * step from waiting to bite is the effect's own doing, on its timer. A strike passes its grade on
 * to fishing_info for the score and to the catch rules for items and monsters.
 */
#include "activities/fishing/fishing_control.h"

#include "activities/fishing/fishing_info.h"
#include "activities/hunting/field.h"
#include "core/game.h"
#include "engine/canvas.h"

namespace dornwick {

fishing_control::fishing_control() {
    sprite = spr::fishing_control;
    depth = -912;
}

void fishing_control::on_tap() {
    if (game().popup_open() || monsters_live(game())) return;
    switch (phase()) {
    case cast_phase::idle: return cast();
    // Reeling in early costs no bait, as the effect takes it only when a fish bites.
    case cast_phase::waiting: cast_->destroy(); return game().play(sound::click);
    case cast_phase::bite: cast_->hook(); return game().play(sound::fishing_bite);
    case cast_phase::gauge: return strike();
    }
}

void fishing_control::cast() {
    if (!game().first<fishing_info>()->fishing_consume_item) return game().play(sound::click);
    game().play(sound::fishing_throw);
    // The phase is idle again while the last result is still fading, so that effect may have to be
    // cleared away before a new cast.
    game().destroy_all<fishing_effect>();
    cast_ = game().create<fishing_effect>({160, 40});
}

void fishing_control::strike() {
    auto& angler = *game().first<fishing_info>();
    // The effect outlives the strike to show its result, so its kind can still be read below.
    const strike_grade grade = cast_->strike();
    angler.score(grade);
    game().play(grade == strike_grade::miss ? sound::fishing_fail : sound::fishing_success);
    fishing_get_item(game(), cast_->kind, grade);
    if (angler.monster_mode && grade >= strike_grade::good && game().random.chance(33)) {
        raise_fishing_monsters(game(), angler.bait());
    }
}

void fishing_control::draw(canvas& screen) const {
    if (!monsters_live(game())) screen.sprite(sprite, position(), {.frame = static_cast<double>(phase())});
}

} // namespace dornwick
