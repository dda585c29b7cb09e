// What the player in the pictures owns: enough to fill every screen, laid out as a tidy person would.
#pragma once

#include "core/ids.h"

#include <vector>

namespace dornwick {

// Progress, storages, a soul, books and crops, but no party.
void give_belongings(game& game);
// Full-grown and equipped, by the numbers of their species. The first wears the leader's costume.
void give_party(game& game, const std::vector<int>& numbers);

} // namespace dornwick
