// The switch in the hunting row that casts every skill book as soon as it is ready.
#pragma once

#include "core/actor.h"

namespace dornwick {

class auto_skill_icon final : public actor {
public:
    auto_skill_icon();

    void on_tap() override;
    void on_step() override;

    bool auto_skill() const { return sprite == spr::auto_skill_icon1; }

private:
    void switch_to(bool on);
};

} // namespace dornwick
