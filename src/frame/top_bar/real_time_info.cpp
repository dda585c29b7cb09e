/*
 * Copies the figures of the inspected unit or item at the end of each step, so that the widgets
 * and the experience bar read one shared set. The casts choose which of the two read() methods
 * applies.
 */
#include "frame/top_bar/real_time_info.h"

#include "core/game.h"
#include "core/tables.h"
#include "items/get_item.h"
#include "units/unit_pet.h"

namespace dornwick {

namespace {

int frame_for(species_type type) {
    switch (type) {
    case species_type::boss_pet:
    case species_type::boss_gold: return 10;
    case species_type::event:
    case species_type::mine: return 11;
    case species_type::other: return 0;
    default: return static_cast<int>(type) + 1;
    }
}

} // namespace

void real_time_info::on_end_step() {
    const actor* target = game().inspected.get();
    // A missing target casts to null, so neither read() runs and the last figures stay.
    if (const auto* fighter = dynamic_cast<const unit*>(target)) read(*fighter);
    if (const auto* item = dynamic_cast<const get_item*>(target)) read(*item);
}

void real_time_info::read(const get_item& item) {
    change = item_upgrade(game().tables, item.record());
    // An item has no current hit points of its own, so the same number fills both figures.
    change_hp = change[stat::hp];
    f_m_evolution = 0;
    type_frame = 0;
    equipment = game().tables.table_item[item.num].sprite;
}

void real_time_info::read(const unit& fighter) {
    change = fighter.total;
    change_hp = fighter.hp;
    f_m_evolution = fighter.row.class_;
    type_frame = frame_for(fighter.row.type);
    equipment = fighter.item_equip ? game().tables.table_item[fighter.item_equip->num].sprite : no_sprite;

    const auto* pet = dynamic_cast<const unit_pet*>(&fighter);
    // For whatever isn't a pet the && stops before pet is used. If max_lv were 30 and
    // lv_bonus_number 5, a pet of level 34 would still grow and one of 35 would not; both figures
    // are then 0.
    const bool growing = pet && pet->unit_lv < pet->row.max_lv + lv_bonus_number;
    change_exp = growing ? pet->unit_exp : 0;
    change_mix_exp = growing ? pet->lv_up() : 0;
}

} // namespace dornwick
