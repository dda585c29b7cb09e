/*
 * Runs one attack from its hidden creation to its end. The first step launches it, later steps
 * call the kind's hooks, and the hit alarm hands each hit to a new att_decision at the attack's
 * current place. A row with a delay of 0 hits once, on touching an enemy; other rows hit again at
 * the interval in row.type.
 */
#include "units/attacks/parent_attack.h"

#include "core/game.h"
#include "core/tables.h"
#include "units/attacks/att_decision.h"

namespace dornwick {

parent_attack::parent_attack(const attack_kind& kind, const attack_row& row, const blow& carried)
    : kind(kind), row(row), carried_(carried) {
    sprite = kind.sprite;
    depth = kind.look.depth;
    image_alpha = kind.look.alpha;
    visible = false;
    hit_.set(row.att_delay);
    lifetime_.set(frames_in(row.cont_time));
}

void parent_attack::on_step() {
    // Comes first because user() and the hooks dereference this handle.
    if (!carried_.user) return destroy();
    if (hits_on_touch() && enemies().at(position())) hit_.set(1);
    if (age_ == 0) launch();
    // A launch hook may have destroyed the attack, as drop_on_most_hurt does without a patient.
    if (alive() && kind.does.step) kind.does.step(*this);
    ++age_;
}

void parent_attack::on_collisions() {
    if (kind.does.collide) kind.does.collide(*this);
}

void parent_attack::on_animation_end() {
    // With a cont_time of 0 the attack lasts for one run of its animation; otherwise it loops
    // until the lifetime alarm.
    if (row.cont_time == 0) destroy();
}

void parent_attack::draw(canvas& screen) const {
    if (kind.does.adorn) kind.does.adorn(*this, screen);
    draw_self(screen);
}

void parent_attack::launch() {
    // Must precede the rest: forward(), the mirroring and the distance ahead all depend on the
    // facing.
    carried_.facing = facing_of(user().direction);
    visible = true;
    direction = forward();
    image_speed = kind.frame_speed;
    const double scale = kind.look.scale;
    // Mirrored as well as turned, it would fly tail first; flipped instead, it keeps its top up.
    image_scale = kind.look.turned ? point{scale, scale * facing()} : point{scale * facing(), scale};
    if (kind.look.turned) image_angle = forward();
    move_to({user().x + kind.ahead * facing(), start_y()});
    // Runs last so that the hook can measure from the start and override what was set above.
    if (kind.does.launch) kind.does.launch(*this);
}

double parent_attack::start_y() const {
    using from = start_height::from;
    const auto [anchor, offset] = kind.height;
    switch (anchor) {
    case from::user: return user().y + offset;
    case from::users_head: return user().y - user().origin().y + offset;
    case from::users_feet: return user().y + user().origin().y + offset;
    case from::line: return offset - size().y / 2;
    case from::top_edge: return offset - origin().y;
    default: return offset;
    }
}

bool parent_attack::hits_on_touch() const {
    return row.att_delay == 0;
}

void parent_attack::decide() {
    hit_.set(row.type);
    // The decision keeps its own copy of the blow, so it can outlive this attack.
    game().create<att_decision>(position(), row, carried_);
    if (hits_on_touch()) destroy();
}

} // namespace dornwick
