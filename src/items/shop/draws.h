// What the shop's five draws pay, for a draw in [0, 100).
#pragma once

#include "items/prize.h"

namespace dornwick {

prize fishing_coin_prize(double draw);
prize soul_point_prize(double draw);
prize memory_point_prize(double draw);
prize egg_box_prize(double draw);
prize item_box_prize(double draw);

} // namespace dornwick
