// The shop's five boxes, which each trade a key for a piece of equipment, and its three packages of keys.
#pragma once

#include "core/message.h"
#include "items/prize.h"

namespace dornwick {

void shelve_keys(game& game);

// Each box and package has a message of its own. These are what OK does for them.
void open_key_box(game& game, message box);
void buy_key_package(game& game, message package);

prize key_box_prize(message box, double draw);

} // namespace dornwick
