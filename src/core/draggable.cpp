#include "core/draggable.h"

#include "core/game.h"

namespace dornwick {

void draggable::drag_obj() {
    const auto& finger = game().pointer();
    if (finger.pressed) {
        scr_drag = box().contains(finger.at);
        grip_ = finger.at - position();
    }
    // Not only on the release, which passes unseen while a popup keeps this from being called.
    if (!finger.held) scr_drag = false;
    if (scr_drag) move_to(finger.at - grip_);
}

bool draggable::under_finger() const {
    return game().pointer().held && box().contains(game().pointer().at);
}

void draggable::give_way_to(const instance& other) {
    const double gap = distance(other.position(), position());
    const point sideways{id() < other.id() ? -1.0 : 1.0, 0};
    move_to(position() + (gap < tolerance ? sideways : (position() - other.position()) * (1 / gap)));
}

} // namespace dornwick
