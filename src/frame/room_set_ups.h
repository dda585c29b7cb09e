// What each room holds when it is entered.
#pragma once

#include "core/prelude.h"

namespace dornwick {

void set_up_room(game& game);

} // namespace dornwick
