// Brings the belongings in the retired files into a game that has just been loaded.
#pragma once

#include "core/prelude.h"

namespace dornwick {

enum class conversion : std::uint8_t { none, whole, with_unreadable_files };

// Tells whether there were any to convert, and whether all that it read could be read. The files are only read; an
// entry without a current id is skipped.
conversion convert_retired_files(game& game);

} // namespace dornwick
