// What the place does for its monsters: it mends their wounds, and may add to their attack.
#pragma once

#include "core/actor.h"

namespace dornwick {

class zone_penalty_icon final : public actor {
public:
    zone_penalty_icon();

    void on_tap() override;
    void on_step() override;

private:
    void regenerate();

    alarm regeneration_{this, &zone_penalty_icon::regenerate};
};

} // namespace dornwick
