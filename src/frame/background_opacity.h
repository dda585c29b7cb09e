// The trays on which items, eggs and stored pets lie: one picture that follows the view over the storage screens.
#pragma once

#include "core/game.h"

namespace dornwick {

class background_opacity final : public actor {
public:
    background_opacity() {
        sprite = spr::background_opacity;
        depth = 9;
        visible = false;
    }

    void on_end_step() override {
        move_to(game().view);
        visible = game().view.x != page::field;
        image_index = game().on_lower_screen() ? 1 : 0;
    }
};

} // namespace dornwick
