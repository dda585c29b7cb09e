// Brings the belongings in the retired files into a game that has just been loaded.
#pragma once

#include "core/prelude.h"

namespace dornwick {

// Tells whether there were any to convert. The files are only read; an entry without a current id is skipped.
bool convert_retired_files(game& game);

} // namespace dornwick
