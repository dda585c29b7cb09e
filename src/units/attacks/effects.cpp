/*
 * Short animations that destroy themselves when they have played through. A skill_effect also ends
 * when the actor it follows is gone.
 */
#include "units/attacks/effects.h"

#include "core/game.h"

namespace dornwick {

namespace {
constexpr int effect_depth = -880;
}

damage_effect::damage_effect(colour paint) {
    sprite = spr::damage_effect;
    image_speed = 0.75;
    image_scale = {0.7, 0.7};
    image_blend = paint;
    depth = effect_depth;
}

void damage_effect::on_create() {
    x += game().random.real(-3, 3);
    y += game().random.real(-3, 3);
}

skill_effect::skill_effect(spr picture, double frame_speed, actor& followed) : followed_(followed) {
    sprite = picture;
    image_speed = frame_speed;
    depth = effect_depth;
}

void skill_effect::on_step() {
    // The handle must be tested before its use below. Only x is followed: the height stays as it
    // was at creation.
    if (!followed_) return destroy();
    x = followed_->x;
}

} // namespace dornwick
