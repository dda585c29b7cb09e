// A developer's tool: keys that move the progress of the basic hunts.
#pragma once

#include "core/actor.h"

namespace dornwick {

// A digit of the keypad opens one more stage of that element; Control closes one of each.
class portal_tst final : public actor {
public:
    portal_tst() { persistent = true; }

    void on_key(key pressed) override;
};

} // namespace dornwick
