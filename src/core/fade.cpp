/*
 * Darkens the room step by step, changes it behind the black, then clears and removes itself.
 */
#include "core/fade.h"

#include "core/game.h"
#include "engine/canvas.h"

namespace dornwick {

void curtain::draw(canvas& screen) const {
    screen.fill(game().room_area(), black, alpha);
}

void room_fade::on_step() {
    constexpr double step = 0.1;
    if (clearing_) {
        if (clear(step)) destroy();
    } else if (darken(step)) {
        // The change comes at the end of this frame, so the clearing begins in the new room.
        game().room_goto(goto_room_);
        clearing_ = true;
    }
}

} // namespace dornwick
