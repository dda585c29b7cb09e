// The boost panel: counts the timed boosts down, sums what the party's equipment adds, and lists it all on a tap.
#pragma once

#include "core/seams.h"

namespace dornwick {

class passive_buff_icon final : public boost_source {
public:
    passive_buff_icon();

    void on_tap() override;
    void on_step() override;

    bool has_equipment_bonus() const { return buff_exp_var + buff_drop_var != 0; }

private:
    void sum_equipment();
    bool lit() const;
    void tick();

    alarm tick_{this, &passive_buff_icon::tick};
};

} // namespace dornwick
