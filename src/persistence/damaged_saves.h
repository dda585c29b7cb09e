// A damaged set is never just overwritten: it is kept in damaged_save1, damaged_save2 and so on, for repair by hand.
#pragma once

#include "core/prelude.h"
#include "engine/disk.h"

#include <string_view>

namespace dornwick {

// A file that can't even be opened can only be moved, which must wait until the set is about to be replaced: a set
// that merely lacks a file would pass for sound.
enum class unopened_files : std::uint8_t { leave, move };

// Copies the set, with the retired files beside it, into a folder of its own, unless one holds them already. When a
// backup that didn't load whole was loaded in the set's place, its files go with them, each named after its folder
// (user_save1-kov_obj_unit_pet.ini), as its next copy would replace them. Throws disk_error.
void keep_aside(disk& storage, unopened_files unopened, std::string_view loaded_backup = {});

} // namespace dornwick
