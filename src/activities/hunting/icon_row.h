// The row of icons at the top of every fight, and the first of them: the escape to the village.
#pragma once

#include "core/actor.h"

namespace dornwick {

class hunting_escape final : public actor {
public:
    hunting_escape();

    void on_tap() override;
};

void escape_to_village(game& game);

// The escape, the boost panel, the zone penalty and the auto skill.
void lay_icon_row(game& game);
void remove_icon_row(game& game);
// The same with waves and repeat hunting.
void lay_basic_hunt_icon_row(game& game);

} // namespace dornwick
