// The button that leads to the game's store page, where the latest version is to be had.
#pragma once

#include "core/game.h"

namespace dornwick {

class version_up final : public actor {
public:
    version_up() {
        sprite = spr::version_up;
        depth = -800;
    }

    void on_tap() override {
        if (!game().popup_open()) game().open_page(game().settings.store_page);
    }
};

} // namespace dornwick
