// Effects and notices that are ready for use, though no room makes them at present.
#pragma once

#include "core/game.h"
#include "engine/particles.h"

namespace dornwick {

// A picture that fades out within 20 frames.
class fading_picture : public actor {
public:
    explicit fading_picture(spr picture) {
        sprite = picture;
        depth = -880;
    }

    void on_step() override {
        image_alpha -= 0.05;
        if (image_alpha < tolerance) destroy();
    }
};

// Grows and turns as it fades.
class ef1 final : public fading_picture {
public:
    ef1() : fading_picture(spr::ef1) { image_scale = {0.1, 0.1}; }

    void on_step() override {
        image_scale = image_scale + point{0.02, 0.02};
        image_angle += 2;
        fading_picture::on_step();
    }
};

class ef2 final : public fading_picture {
public:
    ef2() : fading_picture(spr::ef2) {}
};

class error_no final : public actor {
public:
    error_no() { sprite = spr::error_no; }

    void on_create() override { move_to(game().view + point{160, 80}); }
};

// Has neither picture nor events as yet.
class reset_icon final : public actor {
public:
    reset_icon() { depth = -900; }
};

// Streams for a particle_emitter: a fountain, embers that rise from a line below it, and a glitter.
constexpr particle_style particle1{.per_frame = 5, .spread = 40, .speed = 3, .gravity = 0.1};
constexpr particle_style particle2{.paint = red, .per_frame = 5, .source = {0, 4, 0, 12}, .spread = 20};
constexpr particle_style particle3{.paint = yellow, .per_frame = 5};

} // namespace dornwick
