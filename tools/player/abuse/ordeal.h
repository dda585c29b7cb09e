// One saved game's life in the hands of the random player, over many launches. The seed decides everything.
#pragma once

#include "player/abuse/rig.h"

namespace dornwick {

// Seeds take turns: a new game left to itself, a late game, a new game with windfalls, a late game with edited saves.
// Throws `fault`, with the seed and the frame in its text.
void run_ordeal(const tables& data, std::uint64_t seed, whole frames, census& seen);

} // namespace dornwick
