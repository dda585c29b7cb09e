/*
 * Works out a hit from attack against defence, with a critical chance that grows with the
 * attacker's edge and stops at 30 %.
 */
#include "units/attacks/def_formula.h"

#include <algorithm>

namespace dornwick {

hit def_formula(double attack, double defence, double critical_power, double critical_resistance, hit_draws draws) {
    // Attack 20 against defence 10 gives a force of 10. An edge of 50 then means a critical chance
    // of 10 % and half the force on top: 15 at spread 1.
    const double force = 10 * attack / (defence + 10);
    const double edge = std::max(0.0, critical_power - critical_resistance);
    const bool critical = edge > 0 && draws.critical <= std::min(30.0, 0.2 * edge);
    return {engine::rounded(force * (draws.spread + (critical ? edge / 100 : 0))), critical};
}

} // namespace dornwick
