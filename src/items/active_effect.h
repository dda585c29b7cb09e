// The marker on a stone that is armed for use.
#pragma once

#include "core/actor.h"

namespace dornwick {

// Follows its target, and goes with it.
class active_effect final : public actor {
public:
    explicit active_effect(actor& target) : target_name(target) {
        sprite = spr::active_effect;
        image_speed = 0.3;
        depth = -860;
    }

    void on_end_step() override {
        if (!target_name) return destroy();
        move_to(target_name->position());
    }

    const handle<actor> target_name;
};

} // namespace dornwick
