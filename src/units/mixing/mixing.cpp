/*
 * Turns two armed pets of the same species number into one result when they touch, and runs the
 * switch and the markers that belong to arming. seek_mix finds the partner, disarms both and
 * passes them to unit_mix, which works out the result, takes both out of the party and creates the
 * effect that carries the result on. The marker reads its pet's mix state at each begin step, so
 * clearing that state is enough to remove it.
 */
#include "units/mixing/mixing.h"

#include "core/game.h"
#include "core/tables.h"
#include "engine/canvas.h"
#include "units/mixing/mix_effect_move.h"
#include "units/unit_pet.h"

namespace dornwick {

namespace {

bool ready_to_mix(const unit_pet& pet) {
    return pet.mix == mix_state::armed && pet.full_grown() && !pet.unit_costume();
}

// The special species choose among their results by the item that both pets wear.
species_id result_of(const unit_pet& first, const unit_pet& second) {
    if (first.row.type != species_type::special) return first.row.mixes.front().unit;
    for (const auto& rule : first.row.mixes) {
        const auto wears_item = [&](const unit_pet& pet) { return pet.item_equip && pet.item_equip->num == rule.item; };
        if (wears_item(first) && wears_item(second)) return rule.unit;
    }
    return {};
}

void unit_mix(unit_pet& first, unit_pet& second) {
    game& game = first.game();
    const species_id result = result_of(first, second);
    // Checked before either pet is changed: without a row for the result both stay in the party
    // with their items, though seek_mix has already disarmed them.
    if (!game.tables.table_unit.contains(result)) return;
    for (unit_pet* pet : {&first, &second}) {
        if (pet->row.type == species_type::special) pet->item_equip.reset(); // the mix uses it up
        pet->leave_party();
    }
    game.create<mix_effect_move>({}, result);
}

} // namespace

bool can_be_armed(const unit_pet& pet) {
    const auto* lock = pet.game().first<mix_lock>();
    return lock && lock->switched_on && pet.full_grown() && pet.row.class_ < top_class && !is_boss(pet.row.type) &&
           pet.row.type != species_type::event;
}

void seek_mix(unit_pet& pet) {
    if (!ready_to_mix(pet)) return;
    unit_pet* partner = pet.game().all<unit_pet>().find([&](const unit_pet& other) {
        return &other != &pet && other.num == pet.num && ready_to_mix(other) && other.touches(pet);
    });
    if (!partner) return;
    // Both are disarmed first, so neither can be matched a second time.
    pet.mix = partner->mix = mix_state::none;
    unit_mix(pet, *partner);
}

mix_lock::mix_lock() {
    sprite = spr::mix_lock;
    depth = -770;
}

void mix_lock::on_tap() {
    if (game().popup_open()) return;
    game().play(sound::click);
    switched_on = !switched_on;
    image_index = switched_on ? 1 : 0;
}

mix_active_effect::mix_active_effect(unit_pet& marked) : pet_(marked) {
    sprite = spr::mix_active_effect;
    image_speed = 0.2;
    depth = marked.depth + 1;
}

void mix_active_effect::on_create() {
    // An older marker of the same pet gives way, then the direct call below puts this one in place
    // before its first regular begin step.
    for (auto& other : game().all<mix_active_effect>()) {
        if (&other != this && other.pet_.is(*pet_)) other.destroy();
    }
    on_begin_step();
}

void mix_active_effect::on_begin_step() {
    if (!pet_ || pet_->mix != mix_state::armed) return destroy();
    move_to({pet_->x, pet_->y + pet_->origin().y});
}

void mix_active_effect::draw(canvas& screen) const {
    if (!pet_) return;
    constexpr double above_gauge = 17;
    draw_self(screen);
    screen.sprite(spr::mix_effect, {pet_->x, pet_->box().top - above_gauge}, {.frame = 1});
}

} // namespace dornwick
