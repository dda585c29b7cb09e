// The three folders that hold copies of the save set. Each is replaced as a whole or not at all.
#pragma once

#include "core/prelude.h"

#include <string_view>

namespace dornwick {

struct save_contents;

constexpr std::string_view user_save1 = "user_save1";     // every thirtieth autosave; read when the save is damaged
constexpr std::string_view tumbal_save1 = "tumbal_save1"; // the save button's daily copy, and the cloud's
constexpr std::string_view tumbal_save2 = "tumbal_save2"; // every third of those days

// Every file is there. Only the crops may be absent, since older backups were made without them.
bool holds_every_file(const game& game, std::string_view folder);
// Every file is there, none is damaged and each loads all the records it holds.
bool holds_complete_set(const game& game, std::string_view folder);

// Each of these warns of a failure, leaves the folder as it was, and tells whether it succeeded.
bool make_backup_folder(game& game, std::string_view folder);
bool copy_to_backup(game& game, std::string_view folder);
bool write_backup(game& game, std::string_view folder, const save_contents& contents);

} // namespace dornwick
