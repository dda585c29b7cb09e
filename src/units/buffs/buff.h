// A timed effect on one unit. It gives back exactly what it took, however it ends.
#pragma once

#include "core/records.h"
#include "units/buffs/buff_kind.h"

namespace dornwick {

class unit;

// Does nothing when the unit carries that kind already, or when the id is no buff. One of 0 seconds never runs out.
void create_buff(unit& target, buff_kind kind, double seconds, double value);

} // namespace dornwick
