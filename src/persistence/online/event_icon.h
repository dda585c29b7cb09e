// The village's icon that offers to open the community board's list of events.
#pragma once

#include "core/actor.h"

namespace dornwick {

class event_icon final : public actor {
public:
    event_icon();

    void on_tap() override;
};

} // namespace dornwick
