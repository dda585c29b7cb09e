// The mine: nineteen stages, each of which must be cleared within thirty seconds.
#pragma once

#include "core/actor.h"

namespace dornwick {

constexpr int mine_max_stage = 19;

// A base for things that stand in the mine, of which there are none at present.
class parent_mine : public actor {};

class mine_control final : public actor {
public:
    mine_control();

    void draw(canvas& screen) const override;

    int mine_stage = 0;
    int mine_time_limit = 0; // seconds left of the stage

private:
    void tick();
    void begin_next_stage();

    int mine_delay_ = 0; // idle seconds before the next stage
    alarm tick_{this, &mine_control::tick};
};

} // namespace dornwick
