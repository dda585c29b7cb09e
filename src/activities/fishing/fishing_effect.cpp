/*
 * Runs one cast from the float to the fading result. A single timer serves the phases in turn: a
 * second before the first bite roll, one frame between rolls, the time to answer a bite, and two
 * seconds for the result. The player's taps arrive through hook and strike, which fishing_control
 * calls only in the bite and gauge phases. In the gauge, x is the place of the fish and
 * target_move that of the marker sweeping past it.
 */
#include "activities/fishing/fishing_effect.h"

#include "activities/fishing/fishing_info.h"
#include "core/game.h"
#include "engine/canvas.h"
#include "items/get_item.h"

#include <cmath>

namespace dornwick {

fishing_effect::fishing_effect() {
    sprite = spr::fish_float;
    image_speed = 0.2;
    depth = -912;
    timer_.set(frames_per_second);
}

void fishing_effect::show(cast_phase next, spr picture, int frame) {
    phase_ = next;
    sprite = picture;
    image_index = frame;
    // Stops the animation, since the frame now carries a meaning: the fish kind or the grade.
    image_speed = 0;
}

// Any other wait ends the effect: the fish has got away, or the result has been seen.
void fishing_effect::time_up() {
    if (phase_ == cast_phase::waiting) return wait_for_bite();
    destroy();
}

void fishing_effect::wait_for_bite() {
    auto& angler = *game().first<fishing_info>();
    // The rate is per second and the roll per frame, so it is divided by the frame rate; a failed
    // roll tries again one frame later.
    if (!game().random.chance(bait_rules(angler.bait()).bite_rate / frames_per_second)) return timer_.set(1);
    show(cast_phase::bite, spr::fish_point);
    // If no tap comes within these 40 to 100 frames, time_up destroys the effect, though the bait
    // is already spent.
    timer_.set(game().random.between(40, 100));
    angler.fishing_consume_item->take();
    game().save_system();
}

void fishing_effect::hook() {
    // Without this the timer of the bite would run on and end the cast in the middle of the gauge.
    timer_.set(0);
    x = game().random.between(76, 244);
    kind = game().random.between(0, fish_kinds - 1);
    target_speed_ = 4 + kind;
    show(cast_phase::gauge, spr::fish_target, kind);
}

strike_grade fishing_effect::strike() {
    const strike_grade grade = grade_of_strike(std::abs(x - target_move));
    show(cast_phase::idle, spr::fish_success, static_cast<int>(grade));
    timer_.set(2 * frames_per_second);
    return grade;
}

void fishing_effect::on_step() {
    if (phase_ == cast_phase::gauge) move_marker();
    if (phase_ == cast_phase::idle) fade_result();
}

void fishing_effect::move_marker() {
    constexpr double left_end = 76;
    constexpr double right_end = 246;
    // At either end the marker is set one pixel inside and its direction is forced, not flipped,
    // so it can't stick there. With speed 16 it goes from 240 to 256, then to 245, then back to
    // 229.
    if (target_move <= left_end) {
        target_move = left_end + 1;
        target_speed_ = std::abs(target_speed_);
    } else if (target_move >= right_end) {
        target_move = right_end - 1;
        target_speed_ = -std::abs(target_speed_);
    } else {
        target_move += target_speed_;
    }
}

void fishing_effect::fade_result() {
    --y;
    image_scale = image_scale + point{0.1, 0.1};
    // Below a scale of 1.5 this adds to the alpha; beyond it the loss grows step by step, 0.1 at a
    // scale of 2 and 0.2 at 2.5.
    image_alpha -= (image_scale.x - 1.5) / 5;
}

void fishing_effect::draw(canvas& screen) const {
    if (phase_ != cast_phase::gauge) return draw_self(screen);
    screen.sprite(spr::fish_gauge, {160, y});
    draw_self(screen);
    screen.sprite(spr::fish_target_position, {target_move, y});
}

} // namespace dornwick
