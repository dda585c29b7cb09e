// The gauges over the units, each a bar, a level label and a row of buff icons, and how they make way in a crowd.
#pragma once

#include "core/actor.h"

namespace dornwick {

// Heights above the top of a unit's sprite: the top of its bar, the middle of its label, the origins of its icons.
constexpr double bar_rise = 6;
constexpr double label_rise = 7;
constexpr double icon_rise = 15;
// The label stands this far right of the unit's middle.
constexpr double label_shift = 3;

// Draws the bars and labels of all units over all units, so that no body hides a label. Each gauge is raised clear of
// those in front of it, or left out behind a greater crowd, where its unit is hidden too. Every unit sees that it
// exists.
class gauges final : public actor {
public:
    gauges() {
        depth = -821;
        persistent = true;
    }

    void draw(canvas& screen) const override;
};

// Draws the buff icons of each gauge, raised with it, at the icons' own depth over the attacks and their sparks.
class gauge_icons final : public actor {
public:
    gauge_icons() {
        depth = -911;
        persistent = true;
    }

    void draw(canvas& screen) const override;
};

} // namespace dornwick
