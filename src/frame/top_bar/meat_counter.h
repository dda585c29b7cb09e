// The meat held and the time to the next, in the bottom right corner.
#pragma once

#include "core/actor.h"

namespace dornwick {

class time final : public actor {
public:
    time();

    void draw(canvas& screen) const override;

    bool fps_lock = false; // adds a line for developers
};

} // namespace dornwick
