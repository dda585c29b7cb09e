// The fade through black by which rooms change.
#pragma once

#include "core/actor.h"
#include "core/rooms.h"

namespace dornwick {

// Black over the whole room, above everything.
class curtain : public actor {
public:
    curtain() { depth = -1000; }

    void draw(canvas& screen) const override;

protected:
    // Each moves `alpha` by a step and tells whether it has passed the end.
    bool darken(double step) { return (alpha += step) > 1 + tolerance; }
    bool clear(double step) { return (alpha -= step) < -tolerance; }

    double alpha = 0;
};

class room_fade final : public curtain {
public:
    explicit room_fade(room_id target) : goto_room_(target) {
        persistent = true;
        --depth; // also above a curtain that the new room brings
    }

    void on_step() override;

private:
    room_id goto_room_;
    bool clearing_ = false;
};

} // namespace dornwick
