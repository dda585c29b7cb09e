// What monsters leave behind, and the items that bosses wear.
#pragma once

#include "core/ids.h"

#include <optional>

namespace dornwick {

class unit_mob;

// Its species' own drops, gold, and in a basic hunt eggs and bait. Also completes the quest steps that ask for a kill.
void drop_loot(unit_mob& monster);

std::optional<item_id> boss_item_of(species_id boss);

} // namespace dornwick
