// The gestures of an unhurried person, aimed at places and things in the room.
#pragma once

#include "core/prelude.h"

#include <stdexcept>

namespace engine {
class puppet;
} // namespace engine

namespace dornwick {

// What a player throws who can't get any further.
class stuck : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Points are room coordinates and must be on view. A pause follows every gesture.
class hand {
public:
    hand(const game& played, puppet& finger) : game_(&played), finger_(&finger) {}

    void wait();
    void tap(point at);
    void double_tap(point at);
    // Lifts it straight to the goal, so that it brushes nothing on the way.
    void drag(point from, point to);

private:
    point on_screen(point at) const;

    const game* game_;
    puppet* finger_;
};

} // namespace dornwick
