/*
 * Each gesture subtracts the view's corner from its room point to get the screen point for the
 * puppet, then lets one second of frames pass.
 */
#include "player/hand.h"

#include "core/game.h"
#include "engine/puppet.h"

namespace dornwick {

void hand::wait() {
    finger_->step(frames_per_second);
}

void hand::tap(point at) {
    finger_->tap(on_screen(at));
    wait();
}

void hand::double_tap(point at) {
    finger_->double_tap(on_screen(at));
    wait();
}

void hand::drag(point from, point to) {
    finger_->press(on_screen(from));
    finger_->move(on_screen(to));
    // Two frames pass at the goal before the finger lifts.
    finger_->step(2);
    finger_->release();
    wait();
}

point hand::on_screen(point at) const {
    if (!game_->view_area().contains(at)) throw stuck{to_text(at.x) + ", " + to_text(at.y) + " is not on view"};
    return at - game_->view;
}

} // namespace dornwick
