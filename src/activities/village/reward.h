// The village's reward button: one random gift every ten minutes of play.
#pragma once

#include "core/actor.h"
#include "core/ids.h"

namespace dornwick {

class reward final : public actor {
public:
    reward();

    void on_tap() override;
    void draw(canvas& screen) const override;
};

grant reward_for(double draw);

} // namespace dornwick
