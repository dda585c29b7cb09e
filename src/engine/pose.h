// A creature is drawn once; its frames are poses of that drawing, blended smoothly as it is drawn.
#pragma once

#include "engine/geometry.h"

#include <cstdint>

namespace engine {

enum class gait : std::uint8_t { none, walker, hopper, floater, heavy };
enum class action : std::uint8_t { stand, run, attack, skill };

// For a creature that faces right. It stretches and tilts about its feet.
struct pose {
    point offset;
    point stretch{1, 1};
    double tilt = 0; // degrees; positive rears back
};

// `phase` runs from 0 to 1 over one pass of the animation.
pose pose_of(gait kind, action doing, double phase);

} // namespace engine
