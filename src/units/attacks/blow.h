// What an attack carries of its user. It is a snapshot: the user may change or die without touching it.
#pragma once

#include "units/unit.h"

namespace dornwick {

struct blow {
    handle<unit> user;
    side team_target = side::pets;
    double att = 0;
    double dis = 0;      // critical power
    double att_push = 0; // knock-back in pixels
    int facing = 1;      // 1 right, -1 left; fixed at the launch

    side att_target() const { return opposite(team_target); }
};

} // namespace dornwick
