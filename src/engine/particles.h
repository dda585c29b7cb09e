// Sparks that are only for the eye. They have a chance of their own, so they never change how a game plays out.
#pragma once

#include "engine/chance.h"
#include "engine/instance.h"

#include <vector>

namespace engine {

struct particle_style {
    colour paint = white;
    int at_once = 0;   // thrown when the emitter is made
    int per_frame = 0; // streamed from then on; without any, the emitter ends with its last spark
    rect source{};     // where they start, from the emitter's position
    double direction = 90;
    double spread = 360;
    double speed = 1; // of the fastest
    double gravity = 0;
    double size = 1;
    int lifetime = 20;
};

constexpr particle_style firework(colour paint) {
    return {.paint = paint, .at_once = 48, .speed = 2.2, .gravity = 0.04, .size = 1.6, .lifetime = 24};
}

class particle_emitter : public instance {
public:
    explicit particle_emitter(const particle_style& style) : style_(style) {}

    void on_create() override;
    void on_step() override;
    void draw(canvas& screen) const override;

private:
    struct spark {
        point at;
        point velocity;
        int frames_left;
    };

    void emit(int count);

    particle_style style_;
    random_source random_{0};
    std::vector<spark> sparks_;
};

} // namespace engine
