#include "persistence/damaged_saves.h"

#include "persistence/backups.h"
#include "persistence/legacy/retired_files.h"
#include "persistence/store/save_set.h"

#include <algorithm>

namespace dornwick {

namespace {

// Where a file lies, as it was found there, and the name that it is kept under.
struct found_file {
    std::string_view folder;
    protected_ini file;
    std::string kept_as;
};

std::string kept_name(std::string_view backup, std::string_view name) {
    return backup.empty() ? std::string{name} : std::string{backup} + "-" + std::string{name};
}

// The set, and the files of an older release that it is yet to replace; then those of the backup loaded in its place.
std::vector<found_file> files_to_keep(disk& storage, std::string_view loaded_backup) {
    std::vector<found_file> found;
    found.reserve(2 * save_files.size() + retired_files.size());
    const guarded_folder main{storage, ""};
    for (const auto name : save_files) found.push_back({"", {main, name}, kept_name("", name)});
    for (const auto name : retired_files) found.push_back({"", {main, name}, kept_name("", name)});
    if (loaded_backup.empty()) return found;
    const guarded_folder backup{storage, loaded_backup};
    for (const auto name : save_files) found.push_back({loaded_backup, {backup, name}, kept_name(loaded_backup, name)});
    return found;
}

// Nothing that a keep of any set could have left.
bool holds_none(const guarded_folder& folder) {
    const auto holds = [&](std::string_view backup, std::string_view name) {
        return protected_ini{folder, kept_name(backup, name)}.exists();
    };
    for (const auto backup : {std::string_view{}, user_save1}) {
        if (std::ranges::any_of(save_files, [&](std::string_view name) { return holds(backup, name); })) return false;
    }
    return std::ranges::none_of(retired_files, [&](std::string_view name) { return holds("", name); });
}

bool is_copy_of(const protected_ini& kept, const found_file& found) {
    return kept.bytes == found.file.bytes && !kept.refused;
}

// The first folder that holds these very files, or none at all.
guarded_folder folder_for(disk& storage, const std::vector<found_file>& found) {
    for (int number = 1;; ++number) {
        guarded_folder folder{storage, "damaged_save" + std::to_string(number)};
        if (holds_none(folder)) return folder;
        std::vector<protected_ini> kept;
        kept.reserve(found.size());
        for (const auto& each : found) kept.emplace_back(folder, each.kept_as);
        if (std::ranges::equal(kept, found, is_copy_of)) return folder;
    }
}

} // namespace

void keep_aside(disk& storage, unopened_files unopened, std::string_view loaded_backup) {
    const auto found = files_to_keep(storage, loaded_backup);
    auto folder = folder_for(storage, found);
    std::vector<file_change> copies;
    copies.reserve(found.size());
    for (const auto& each : found) copies.push_back({each.kept_as, each.file.bytes});
    folder.commit(std::move(copies));
    for (const auto& [from, file, kept_as] : found) {
        if (file.refused && unopened == unopened_files::move) {
            storage.rename(guarded_folder{storage, from}.path(file.name), folder.path(kept_as));
        }
    }
}

} // namespace dornwick
