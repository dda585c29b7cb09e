// The number that floats up from a unit when it is hurt or healed.
#pragma once

#include "core/actor.h"

namespace dornwick {

class unit;

enum class point_form : std::uint8_t { damage, critical, heal };

class point_text final : public actor {
public:
    point_text(point_form form, bool of_pet, double points);

    void on_step() override;
    void draw(canvas& screen) const override;

    const point_form form;
    const bool of_pet;
    const double points;

private:
    double alp_ = 2; // opaque down to 1
};

// Near the unit, spread from the numbers and level-up pictures afloat there, so that none prints into another.
void create_point_text(unit& over, point_form form, double points);

} // namespace dornwick
