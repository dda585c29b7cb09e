// Feeds the top bar with the numbers of the pet, monster or item that was tapped last. They stay when it is gone.
#pragma once

#include "core/actor.h"
#include "units/stats.h"

namespace dornwick {

class get_item;
class unit;

class real_time_info final : public actor {
public:
    real_time_info() { persistent = true; }

    void on_end_step() override;

    stat_set change; // its hit points are the maximum
    double change_hp = 0;
    double change_exp = 0;
    double change_mix_exp = 0; // the experience needed; 0 for whatever can't grow
    int f_m_evolution = 0;     // a unit's class
    int type_frame = 0;        // of the hit point widget
    spr equipment = no_sprite;

private:
    void read(const get_item& item);
    void read(const unit& fighter);
};

} // namespace dornwick
