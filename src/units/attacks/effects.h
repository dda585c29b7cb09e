// The small animations of a fight: the spark of a hit, and the glow that follows a healed unit.
#pragma once

#include "core/actor.h"

namespace dornwick {

class damage_effect final : public actor {
public:
    explicit damage_effect(colour paint);

    void on_create() override;
    void on_animation_end() override { destroy(); }
};

class skill_effect final : public actor {
public:
    skill_effect(spr picture, double frame_speed, actor& followed);

    void on_step() override;
    void on_animation_end() override { destroy(); }

private:
    handle<actor> followed_;
};

} // namespace dornwick
