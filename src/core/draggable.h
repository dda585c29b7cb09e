// Things that the player moves with a finger.
#pragma once

#include "core/actor.h"

namespace dornwick {

class draggable : public actor {
public:
    bool scr_drag = false; // from a press on it until the release

protected:
    // Follows the pointer while a press that began on it is held. To be called in each step in which it may be dragged.
    void drag_obj();
    // The finger is down and over it, wherever the press began.
    bool under_finger() const;
    // One pixel straight away from the other. Two on the same point part: the older to the left, the newer to the
    // right.
    void give_way_to(const instance& other);

private:
    point grip_;
};

} // namespace dornwick
