// The village's quit button, which also answers the Back key. Quitting does not save.
#pragma once

#include "core/actor.h"

namespace dornwick {

class game_end_icon final : public actor {
public:
    game_end_icon();

    void on_tap() override;
    void on_key(key pressed) override;
};

} // namespace dornwick
