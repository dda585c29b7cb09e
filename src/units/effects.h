// The pictures that mark a unit's death and a pet's new level.
#pragma once

#include "core/actor.h"
#include "core/game.h"

namespace dornwick {

class dead final : public actor {
public:
    explicit dead(int at_depth) {
        sprite = spr::dead;
        image_speed = 0.3;
        depth = at_depth;
    }

    void on_animation_end() override { destroy(); }
};

// Rises for 40 frames and fades during the second half of them.
class lv_up_image final : public actor {
public:
    lv_up_image() {
        sprite = spr::lv_up_image;
        image_alpha = 2;
        depth = -840;
    }

    void on_step() override {
        if (image_alpha < tolerance) return destroy();
        image_alpha -= 0.05;
        --y;
    }

    // Levels gained in a row make a picture each, a pixel apart; only the newest shows, or none could be read.
    void draw(canvas& screen) const override {
        const auto covers = [this](const lv_up_image& other) { return other.id() > id() && other.touches(*this); };
        if (!game().all<lv_up_image>().find(covers)) draw_self(screen);
    }
};

} // namespace dornwick
