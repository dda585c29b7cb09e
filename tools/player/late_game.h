// A game as it stands after months of play.
#pragma once

#include "core/prelude.h"

namespace dornwick {

// Fills a new game: seven equipped pets, full storages, a soul, a shelf of books and two crops.
void stage_late_game(game& game);

} // namespace dornwick
