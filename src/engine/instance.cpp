/*
 * Carries out what an instance does by itself in a frame: counting down its alarms, moving by
 * speed and gravity, and advancing its picture. The alarms are members of the instance, linked
 * into a list that starts at alarms_. Alarm actions and on_animation_end() may call back into the
 * instance, so its state is brought up to date before they run.
 */
#include "engine/instance.h"

#include "engine/canvas.h"
#include "engine/world.h"

#include <cmath>
#include <cstdlib>
#include <cxxabi.h>
#include <memory>
#include <typeinfo>

namespace engine {

// Joins at the tail, so alarms fire in the order in which they are declared.
alarm::alarm(instance* owner) {
    alarm** last = &owner->alarms_;
    while (*last) last = &(*last)->next_;
    *last = this;
}

std::string instance::type_name() const {
    const std::unique_ptr<char, void (*)(void*)> full{
        abi::__cxa_demangle(typeid(*this).name(), nullptr, nullptr, nullptr), std::free};
    std::string_view name = full.get();
    // Without a colon rfind() gives npos, and adding 1 wraps to 0, so nothing is cut.
    name.remove_prefix(name.rfind(':') + 1);
    if (name.ends_with('_')) name.remove_suffix(1); // as in new_, where C++ forbids the plain name
    return std::string{name};
}

void instance::destroy() {
    if (!alive_) return;
    world_->dismiss(*this);
    on_destroy();
}

void instance::step_toward(point goal, double step) {
    const double left = distance(position(), goal);
    if (left == 0) return;
    direction = bearing(position(), goal);
    // With the goal 10 away, a step of 4 covers 0.4 of the gap, while a step of 12 lands on the
    // goal. The return above keeps this from dividing by zero.
    move_to(left <= step ? goal : position() + (goal - position()) * (step / left));
}

void instance::set_velocity(point to) {
    speed = distance(point{}, to);
    // A stop keeps the old direction, since a zero vector has none.
    if (speed > 0) direction = bearing({}, to);
}

point instance::size() const {
    return {info(sprite).size.x * std::abs(image_scale.x), info(sprite).size.y * std::abs(image_scale.y)};
}

point instance::origin() const {
    return {info(sprite).origin.x * std::abs(image_scale.x), info(sprite).origin.y * std::abs(image_scale.y)};
}

void instance::draw_self(canvas& screen) const {
    screen.sprite(sprite, position(), {image_index, image_scale, image_angle, image_blend, image_alpha});
}

void instance::run_alarms() {
    for (alarm* each = alarms_; each && alive_; each = each->next_) {
        // The count reaches 0 before the action runs, so the action can set the same alarm again.
        // The loop ends if an action destroys the instance.
        if (each->left_ > 0 && --each->left_ == 0 && each->action_) (this->*each->action_)();
    }
}

void instance::move() {
    if (gravity != 0) set_velocity(velocity() + heading(gravity_direction) * gravity);
    if (speed != 0) move_to(position() + velocity());
}

void instance::animate() {
    if (image_speed == 0 || sprite == no_sprite) return;
    image_index += image_speed;
    const int frames = info(sprite).frames;
    // The tolerance catches sums of fractions that end just short of the last frame. With 4
    // frames, 3.999995 counts as the end, and fmax() turns the slightly negative remainder into 0.
    if (image_index < frames - tolerance) return;
    image_index = std::fmax(0, image_index - frames);
    on_animation_end();
}

} // namespace engine
