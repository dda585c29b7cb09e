/*
 * Runs the upgrade panel. Each step offers dragged items to the two slots or lets the finger drag
 * the panel itself. The start button sets an alarm, and when that rings, finish() gambles and
 * saves. The slots are handles to items that stay in the box, so their contents can change while a
 * try runs and are checked both at the start and at the end.
 */
#include "items/item_upgrade_system.h"

#include "core/fonts.h"
#include "core/game.h"

namespace dornwick {

namespace {

constexpr int frames_per_try = 110;

// From the panel's top left corner.
constexpr point item_slot{17, 38};
constexpr point material_slot{54, 38};
constexpr point item_picture{8, 28};
constexpr point material_picture{45, 28};
constexpr point effect_place{18, 39};
constexpr rect start_button{6, 58, 34, 72};
constexpr rect close_button{38, 58, 66, 72};
constexpr double slot_reach = 10;

constexpr sound sound_of(upgrade_status outcome) {
    if (outcome == upgrade_status::success) return sound::strengthen_success;
    return outcome == upgrade_status::step_lost ? sound::strengthen_fall : sound::strengthen_fail;
}

void draw_slotted(canvas& screen, const handle<get_item>& slot, point corner) {
    if (slot) screen.sprite_part(slot->sprite, 0, rect::around(slot->origin(), {21, 21}), corner);
}

} // namespace

void item_upgrade_closed::on_create() {
    closed_in_frame_ = game().frame();
}

void item_upgrade_closed::on_end_step() {
    // The window pairs presses up to 400 ms apart, 12 frames, and after a stall it runs up to 15 frames at once. A
    // right click, a double tap in one press, that comes later is no second half of the closing tap.
    constexpr int pairing_frames = 30;
    const auto since = game().frame() - closed_in_frame_;
    // The closing press itself must not remove the marker, hence a count above 0. Closed in frame
    // 100, it goes at the end of frame 107 if the next press comes then, and in frame 130 if none
    // does.
    if ((game().pointer().pressed && since > 0) || since >= pairing_frames) destroy();
}

item_upgrade_system::item_upgrade_system() {
    sprite = spr::item_upgrade_system_bar;
    depth = -870;
}

void item_upgrade_system::on_press(point at) {
    // A running try can be neither restarted nor closed, though the panel can still be dragged.
    if (try_.running()) return;
    if (start_button.contains(at - position())) return start();
    if (close_button.contains(at - position())) {
        game().play(sound::click);
        game().create<item_upgrade_closed>();
        destroy();
    }
}

bool item_upgrade_system::on_button(point at) const {
    return start_button.contains(at - position()) || close_button.contains(at - position());
}

void item_upgrade_system::on_step() {
    bool carrying = false;
    for (auto& held : game().all<get_item>()) {
        if (!held.scr_drag) continue;
        carrying = true;
        offer_slots(held);
    }
    // A finger that carries an item must not pull the panel along, or the slots would move away
    // with it.
    if (carrying || !game().pointer().held) {
        grip_.reset();
    } else {
        follow_finger();
    }
    // Comes after the panel has moved, so that the effect doesn't trail a frame behind.
    if (effect_) effect_->move_to(position() + effect_place);
}

void item_upgrade_system::follow_finger() {
    const point finger = game().pointer().at;
    // The offset is taken once and kept until the finger lifts, so a quick move that leaves the
    // box doesn't lose the panel. Gripped at 110, 60 with the panel at 100, 50, the offset is 10,
    // 10, and a finger at 130, 60 puts the panel at 120, 50.
    if (!grip_ && box().contains(finger)) grip_ = finger - position();
    if (grip_) move_to(finger - *grip_);
}

void item_upgrade_system::offer_slots(get_item& dragged) {
    // An item that is already in one slot is not offered the other, so a piece can't serve as its
    // own twin.
    if (upgrade_item.is(dragged) || upgrade_material.is(dragged)) return;
    const auto lies_on = [&](point slot) { return distance(dragged.position(), position() + slot) <= slot_reach; };
    const bool stones = dragged.num == item::strengthen_stone;
    if (!upgrade_item && dragged.is_equipment() && lies_on(item_slot)) upgrade_item = dragged;
    if (!upgrade_material && (stones || dragged.is_equipment()) && lies_on(material_slot)) {
        upgrade_material = dragged;
        // Any equipment gets the twin picture here. Whether the pair may be used is only asked in
        // start().
        show(stones ? upgrade_status::stones_slotted : upgrade_status::twin_slotted);
    }
}

void item_upgrade_system::start() {
    // Both slots must be filled before refusal() is called, since it reads through both handles.
    if (!upgrade_item || !upgrade_material) return game().play(sound::click);
    if (const auto reason = refusal()) {
        show(*reason);
        return game().play(sound::click);
    }
    try_.set(frames_per_try);
    show(upgrade_status::idle);
    effect_ = game().create<item_strengthen_effect>(position() + effect_place);
    game().play(sound::strengthen_move);
}

void item_upgrade_system::finish() {
    game().destroy_all<item_strengthen_effect>();
    // Asked again, because a slot may have been emptied and filled with something else in the meantime.
    if (upgrade_item && upgrade_material && !refusal()) gamble();
    // Saves after the gamble, so that the new level and the price paid are stored together. It
    // saves even when no gamble took place.
    game().save_system();
}

void item_upgrade_system::gamble() {
    // Read before the try, because a changed level could change the terms and so the price.
    const int cost = terms_of(*upgrade_item, *upgrade_material).upgrade_cost;
    // Drawn on a line of its own because the order in which arguments are evaluated is not fixed,
    // and the two draws could otherwise change places.
    const double draw = game().random.percent();
    const upgrade_status outcome = try_upgrade(*upgrade_item, *upgrade_material, draw, game().random.percent());
    // This may destroy the material, so it has to follow try_upgrade(), which still reads it.
    upgrade_material->take(cost);
    show(outcome);
    game().play(sound_of(outcome));
}

std::optional<upgrade_status> item_upgrade_system::refusal() const {
    return refusal_of(*upgrade_item, *upgrade_material, upgrade_material->item_num);
}

void item_upgrade_system::show(upgrade_status status) {
    // The status number is the index of the panel's picture, so the enum and the sprite's images
    // must keep the same order.
    image_index = static_cast<int>(status);
}

void item_upgrade_system::draw(canvas& screen) const {
    draw_self(screen);
    draw_slotted(screen, upgrade_item, position() + item_picture);
    draw_slotted(screen, upgrade_material, position() + material_picture);
    if (upgrade_item && upgrade_material) draw_preview(screen);
    // The panel covers what lies in the box, but not what is on its way to a slot.
    for (const auto& held : game().all<get_item>()) {
        if (held.scr_drag) held.draw(screen);
    }
}

void item_upgrade_system::draw_preview(canvas& screen) const {
    const upgrade_terms terms = terms_of(*upgrade_item, *upgrade_material);
    constexpr text_style style = centred(font_maker_ext_kov);
    screen.text({x + 88, y + 27}, to_text(terms.step) + "+1", style);
    screen.text({x + 88, y + 37}, to_text(terms.success_rate) + "%", style);
    screen.text({x + 88, y + 47}, to_text(terms.upgrade_multiple) + "^", style);
    screen.text({x + 88, y + 57}, to_text(terms.upgrade_cost), style);
}

} // namespace dornwick
