#include "persistence/damaged_saves.h"

#include "persistence/legacy/retired_files.h"
#include "persistence/store/save_set.h"

#include <algorithm>

namespace dornwick {

namespace {

// The set, and the files of an older release that it is yet to replace.
std::vector<protected_ini> files_in(const guarded_folder& folder) {
    std::vector<protected_ini> files;
    files.reserve(save_files.size() + retired_files.size());
    for (const auto name : save_files) files.emplace_back(folder, name);
    for (const auto name : retired_files) files.emplace_back(folder, name);
    return files;
}

bool is_copy_of(const protected_ini& kept, const protected_ini& found) {
    return kept.bytes == found.bytes && !kept.refused;
}

// The first folder that holds these very files, or none at all.
guarded_folder folder_for(disk& storage, const std::vector<protected_ini>& found) {
    for (int number = 1;; ++number) {
        guarded_folder folder{storage, "damaged_save" + std::to_string(number)};
        const auto kept = files_in(folder);
        if (std::ranges::none_of(kept, &protected_ini::exists)) return folder;
        if (std::ranges::equal(kept, found, is_copy_of)) return folder;
    }
}

} // namespace

void keep_aside(disk& storage, unopened_files unopened) {
    const auto found = files_in({storage, ""});
    auto folder = folder_for(storage, found);
    std::vector<file_change> copies;
    copies.reserve(found.size());
    for (const auto& file : found) copies.push_back({file.name, file.bytes});
    folder.commit(std::move(copies));
    for (const auto& file : found) {
        if (file.refused && unopened == unopened_files::move) storage.rename(file.name, folder.path(file.name));
    }
}

} // namespace dornwick
