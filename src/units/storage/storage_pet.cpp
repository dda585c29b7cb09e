/*
 * Holds a reduced pet record as a token that can be dragged about in a box, turned back into a pet
 * by a double tap or stripped of its levels at the soul_steal icon. The step moves and confines
 * it, and collisions make overlapping tokens give way.
 */
#include "units/storage/storage_pet.h"

#include "core/fonts.h"
#include "core/game.h"
#include "core/item_info.h"
#include "core/tables.h"
#include "items/item_areas.h"
#include "units/experience.h"
#include "units/pet_info.h"
#include "units/storage/soul_steal.h"
#include "units/unit_pet.h"

namespace dornwick {

namespace {

// The status bar covers this corner of the upper box and takes its presses: a token wholly beneath it would be lost.
constexpr rect under_status_bar{page::pets + 133, 0, page::pets + screen_size.x, 38};
constexpr double experience_per_soul_point = 100'000;

} // namespace

storage_pet::storage_pet(const pet_record& stored)
    : record_{stored.num, within_exp_table(stored.unit_lv), stored.unit_exp, stored.ab_bonus} {
    image_scale = {0.5, 0.5};
    depth = -780;
    persistent = true;
}

void storage_pet::on_create() {
    sprite = game().tables.table_unit[record_.num].spr_stop;
}

void storage_pet::on_tap() {
    if (game().popup_open()) return;
    show_info(game(), page::pets,
              pet_title(game().tables.table_unit[record_.num], record_.ab_bonus) + pet_skills(game(), record_.num));
}

void storage_pet::on_double_tap() {
    if (game().popup_open()) return;
    // The quest counts even on the lower screen, where the token stays a token.
    game().state.complete_quest(8);
    if (game().on_lower_screen()) return;
    create_unit_pet(game(), record_, position());
    destroy();
}

// Tokens rest outside the village: nobody sees them there, and a fight shouldn't pay for a full storage.
void storage_pet::on_step() {
    if (!game().in_village()) return;
    if (!game().popup_open()) drag_obj();
    // A held token may leave the box; it is put back once the finger lets go.
    if (under_finger()) return;
    hold_in_box(*this, page::pets);
    if (under_status_bar.contains(position())) y = under_status_bar.bottom;
}

void storage_pet::on_collisions() {
    if (!game().in_village()) return;
    if (const auto* icon = game().all<soul_steal>().touching(*this)) {
        // One of the two must be in the hand, so a token merely pushed against the icon keeps its
        // levels.
        if (icon->switched_on && (icon->scr_drag || scr_drag)) give_up_soul();
        give_way_to(*icon);
    }
    for (const auto& other : game().all<storage_pet>()) {
        if (&other != this && touches(other)) give_way_to(other);
    }
}

void storage_pet::give_up_soul() {
    // Contact can repeat, but a token pays once: afterwards it is at level 1 and turns back here.
    // A lifetime experience of 300,000, read before the reset, adds 3 soul points.
    if (record_.unit_lv == 1) return;
    game().state.soul_point += lifetime_experience(record_) / experience_per_soul_point;
    record_.unit_lv = 1;
    record_.unit_exp = 0;
}

void storage_pet::draw(canvas& screen) const {
    if (game().view.x != page::pets) return;
    draw_self(screen);
    screen.text({x + 3, y - (origin().y + 1)}, "lv" + std::to_string(record_.unit_lv), centred(font_spr_base));
}

} // namespace dornwick
