// The damage of one hit, as a pure function of both sides' numbers and two draws.
#pragma once

#include "engine/chance.h"

namespace dornwick {

struct hit {
    double damage = 0; // a whole number
    bool critical = false;

    friend bool operator==(const hit&, const hit&) = default;
};

struct hit_draws {
    double critical; // in [0, 100)
    double spread;   // within 5 % of 1

    static hit_draws from(engine::random_source& random) { return {random.percent(), random.real(0.95, 1.05)}; }
};

hit def_formula(double attack, double defence, double critical_power, double critical_resistance, hit_draws draws);

} // namespace dornwick
