// The quest pointer: it shows where to tap, double-tap or drag for the accepted step, and completes the steps that
// no feature has a hook for.
#pragma once

#include "core/actor.h"

namespace dornwick {

class quest_press_icon final : public actor {
public:
    quest_press_icon();

    // After everything has moved, so that it never trails what it points at.
    void on_end_step() override;
};

} // namespace dornwick
