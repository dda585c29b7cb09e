/*
 * Checks and replaces the folders that hold copies of the save set. The two checks open the folder
 * anew on each call, so they judge what lies on disk at that moment. The writers run inside
 * `attempt` and pass on its result, and those that replace a set hand the whole of it to one
 * commit.
 */
#include "persistence/backups.h"

#include "persistence/store/attempt.h"
#include "persistence/store/save_set.h"

#include <algorithm>

namespace dornwick {

bool holds_every_file(const game& game, std::string_view folder) {
    const save_set found{{game.ports.disk, folder}};
    return std::ranges::all_of(found.files(),
                               [](const protected_ini& file) { return file.exists() || file.name == crop_file; });
}

bool holds_complete_set(const game& game, std::string_view folder) {
    const save_set found{{game.ports.disk, folder}};
    return holds_every_file(game, folder) && !found.damaged() &&
           std::ranges::none_of(found.files(), leaves_records_out);
}

bool make_backup_folder(game& game, std::string_view folder) {
    return attempt(game, "make a backup folder", [&] { guarded_folder{game.ports.disk, folder}.make(); });
}

bool copy_to_backup(game& game, std::string_view folder) {
    return attempt(game, "back up the saved game", [&] {
        const save_set current{{game.ports.disk, ""}};
        // Thrown before the commit, so a broken set in the main folder can't replace an earlier
        // good backup.
        if (!current.complete() || current.damaged()) throw disk_error{"it does not read back whole"};
        guarded_folder{game.ports.disk, folder}.commit(current.copy());
    });
}

bool write_backup(game& game, std::string_view folder, const save_contents& contents) {
    return attempt(game, "write a backup", [&] { guarded_folder{game.ports.disk, folder}.commit(files_of(contents)); });
}

} // namespace dornwick
