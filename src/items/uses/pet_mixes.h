// The items that turn several full-grown pets into one of a species that no egg holds.
#pragma once

#include "core/ids.h"

namespace dornwick {

// False, and nothing changed, when the item mixes nothing or the party lacks a pet that it calls for.
bool mix_pets_with(game& game, item_id core);

} // namespace dornwick
