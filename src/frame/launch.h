// Puts a whole game together.
#pragma once

#include "core/game.h"

#include <memory>

namespace dornwick {

// What the higher folders do for the lower ones.
extern const seams whole_game;

// The game as it stands at launch, in the title room. The ports and the tables must outlive it.
std::unique_ptr<game> launch(const ports& outside, const tables& data, settings chosen, std::uint64_t seed);

} // namespace dornwick
