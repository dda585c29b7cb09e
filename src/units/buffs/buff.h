// A timed effect on one unit. It gives back exactly what it took, however it ends.
#pragma once

#include "units/buffs/buff_kind.h"
#include "units/stats.h"

namespace dornwick {

class unit;
struct buff_rule;

// Outlives the room, like the pet that it sits on, and ends in the village.
class buff final : public actor {
public:
    buff(unit& target, buff_kind num, double seconds, double value);

    void on_create() override;
    void on_step() override;
    void on_end_step() override;
    void on_destroy() override;
    // The gauges draw its icon, raised with its unit's label.
    void draw(canvas& /*screen*/) const override {}

    const handle<unit> target;
    const buff_kind num;

private:
    void tick();
    void expire() { destroy(); }
    static void take_stock(unit& carrier);

    const buff_rule& rule_;
    stat_set change_;   // its share of the target's buff part
    double buff_val_;   // the hit points of a tick, or the share of a life steal
    double buff_x_ = 0; // of its icon, from the target's x
    alarm expiry_{this, &buff::expire};
    alarm tick_{this, &buff::tick};
};

// Does nothing when the unit carries that kind already, or when the id is no buff. One of 0 seconds never runs out.
void create_buff(unit& target, buff_kind kind, double seconds, double value);

} // namespace dornwick
