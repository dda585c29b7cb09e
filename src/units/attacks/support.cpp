/*
 * Heals, buffs and glows for the user's side, and a few hooks that move graves' fate or monsters
 * instead. They run from parent_attack while there is a user, so they may dereference it freely.
 * Healing is mostly a share of maximum hit points, given to allies within reach of the attack's
 * position.
 */
#include "units/attacks/support.h"

#include "core/game.h"
#include "engine/canvas.h"
#include "units/attacks/att_decision.h"
#include "units/attacks/effects.h"
#include "units/attacks/parent_attack.h"
#include "units/graves/grave_pet.h"

namespace dornwick::support {

namespace {

// In shares of the healer's and of the patient's maximum hit points.
struct remedy {
    double of_healers = 0;
    double of_patients = 0;
};

// Measured from the attack's position to the nearest part of the ally's box, so a large ally is
// reached sooner than a small one.
bool in_reach(const parent_attack& attack, const unit& ally) {
    return distance(ally.box(), attack.position()) < 160;
}

void treat(const parent_attack& attack, unit& ally, remedy dose) {
    // With a dose of 0.03 and 0.03, a healer of 1000 and a patient of 400 maximum hit points give
    // 30 + 12 = 42.
    ally.heal(rounded(dose.of_healers * attack.user().hp_max() + dose.of_patients * ally.hp_max()));
}

void treat_all_in_reach(parent_attack& attack, remedy dose) {
    for (unit& ally : attack.allies()) {
        if (in_reach(attack, ally)) treat(attack, ally, dose);
    }
}

// The user has the attack's own picture.
void glow_on(parent_attack& attack, unit& ally) {
    if (&ally == &attack.user()) return;
    const point place{ally.x, ally.y + ally.origin().y - glow_lift};
    attack.game().create<skill_effect>(place, attack.sprite, attack.image_speed, ally);
}

} // namespace

void breeze(parent_attack& attack) {
    treat_all_in_reach(attack, {0.04});
}

void mend(parent_attack& attack) {
    treat_all_in_reach(attack, {0.05});
}

void bloom(parent_attack& attack) {
    roll_buff(attack.game(), attack.row, attack.carried());
    for (unit& ally : attack.allies()) {
        if (in_reach(attack, ally)) glow_on(attack, ally);
    }
    treat_all_in_reach(attack, {0.03, 0.03});
}

// Unlike bloom, this has no limit of reach and heals a flat 100, whatever the maximum hit points.
void shine_on_all(parent_attack& attack) {
    roll_buff(attack.game(), attack.row, attack.carried());
    for (unit& ally : attack.allies()) {
        glow_on(attack, ally);
        ally.heal(100);
    }
}

void drop_on_most_hurt(parent_attack& attack) {
    unit* patient = most_hurt(attack.allies());
    // parent_attack tests for this before it runs the step hook.
    if (!patient) return attack.destroy();
    attack.patient = *patient;
    // The fall keeps to the x that the patient has now; it doesn't follow if the patient walks
    // away.
    attack.x = patient->x;
    attack.gravity = attack.pace();
}

void raise_wall(parent_attack& attack) {
    attack.x = attack.user().x + 135 * attack.user().unit_dir;
}

void warp_enemy(parent_attack& attack) {
    unit* enemy = attack.nearest_enemy();
    if (!enemy) return;
    // The attack must take the enemy's x before the enemy is moved, so that it shows where the
    // enemy vanished.
    attack.move_to({enemy->x, 100});
    auto& random = attack.game().random;
    enemy->x = attack.user().unit_dir > 0 ? random.between(280, 320) : random.between(0, 40);
}

void heal_on_contact(parent_attack& attack) {
    // The patient may have died since the launch, so the handle is tested before its box is read.
    // A gap of up to 5 pixels counts as contact.
    if (!attack.patient || distance(attack.box(), attack.patient->box()) > 5) return;
    treat(attack, *attack.patient, {0.1, 0.1});
    attack.destroy();
}

void raise_graves(parent_attack& attack) {
    const auto graves = attack.game().all<grave_pet>();
    if (graves.empty()) return attack.destroy();
    // The step must not turn the flight that it comes on top of.
    const double course = attack.direction;
    // This pull of 1.5 pixels a step comes on top of the gravity that aim gave at the launch.
    attack.step_toward(graves.nearest(attack.position())->position(), 1.5);
    attack.direction = course;
    if (graves.at(attack.position())) graves.nearest(attack.position())->resurrection = revival::with_penalty;
}

void hold_monsters(parent_attack& attack) {
    for (unit& monster : units_of(attack.game(), side::monsters)) {
        if (!monster.touches(attack)) continue;
        // Undoes the horizontal move of a monster that touches the wall. This works on the
        // monsters' side, whichever side the user is on.
        monster.x = monster.previous.x;
        monster.move_type = motion::idle;
    }
}

void mark_mended(const parent_attack& attack, canvas& screen) {
    for (const unit& each : attack.game().all<unit>()) {
        // allies() can't be called on a const attack, so the side is tested here. The reach is
        // that of the healing, but measured anew each time it is drawn.
        if (each.kind != attack.carried().team_target || !in_reach(attack, each)) continue;
        const point above{each.x, each.y - each.origin().y - heal_mark_lift};
        screen.sprite(attack.sprite, above, {.frame = attack.image_index, .scale = {0.5, 0.5}});
    }
}

} // namespace dornwick::support
