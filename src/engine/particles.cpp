/*
 * Throws sparks from a rectangle around the emitter, moves them each step and draws them as fading
 * squares with rounded corners. The step emits, moves, then drops the spent ones, so a new spark
 * already moves in the frame it is made.
 */
#include "engine/particles.h"

#include "engine/canvas.h"

namespace engine {

void particle_emitter::on_create() {
    // The id is still 0 in the constructor, so the seed has to wait until here.
    random_ = random_source{id()};
    emit(style_.at_once);
}

void particle_emitter::emit(int count) {
    const rect source = style_.source.moved(position());
    for (int i = 0; i < count; ++i) {
        const point at{random_.real(source.left, source.right), random_.real(source.top, source.bottom)};
        // Spread is the full width: direction 90 with spread 60 covers 60 to 120 degrees.
        const point way = heading(style_.direction + style_.spread * random_.real(-0.5, 0.5));
        const double pace = style_.speed * random_.real(0.3, 1);
        sparks_.push_back({at, way * pace, random_.between(style_.lifetime / 2, style_.lifetime)});
    }
}

void particle_emitter::on_step() {
    constexpr double drag = 0.92;
    emit(style_.per_frame);
    for (auto& each : sparks_) {
        each.at = each.at + each.velocity;
        each.velocity = each.velocity * drag + point{0, style_.gravity};
        --each.frames_left;
    }
    std::erase_if(sparks_, [](const spark& each) { return each.frames_left <= 0; });
    if (sparks_.empty() && style_.per_frame == 0) destroy();
}

void particle_emitter::draw(canvas& screen) const {
    for (const auto& each : sparks_) {
        // Falls below 1 only in the last third of the lifetime: at 24 frames, 8 left give 1 and 4
        // left give 0.5.
        const double alpha = 3.0 * each.frames_left / style_.lifetime;
        screen.fill(rect::around(each.at, {style_.size, style_.size}), style_.paint, alpha, style_.size / 2);
    }
}

} // namespace engine
