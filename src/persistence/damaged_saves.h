// A damaged set is never just overwritten: it is kept in damaged_save1, damaged_save2 and so on, for repair by hand.
#pragma once

#include "core/prelude.h"
#include "engine/disk.h"

namespace dornwick {

// A file that can't even be opened can only be moved, which must wait until the set is about to be replaced: a set
// that merely lacks a file would pass for sound.
enum class unopened_files : std::uint8_t { leave, move };

// Copies the set, with the retired files beside it, into a folder of its own, unless one holds them already. Throws
// disk_error.
void keep_aside(disk& storage, unopened_files unopened);

} // namespace dornwick
