#include "persistence/damaged_saves.h"

#include "persistence/store/save_set.h"

#include <algorithm>

namespace dornwick {

namespace {

bool is_copy_of(const protected_ini& kept, const protected_ini& found) {
    return kept.bytes == found.bytes && !kept.refused;
}

// The first folder that holds this very set, or no set at all.
guarded_folder folder_for(disk& storage, const save_set& found) {
    for (int number = 1;; ++number) {
        guarded_folder folder{storage, "damaged_save" + std::to_string(number)};
        const save_set kept{folder};
        if (std::ranges::none_of(kept.files(), &protected_ini::exists)) return folder;
        if (std::ranges::equal(kept.files(), found.files(), is_copy_of)) return folder;
    }
}

} // namespace

void keep_aside(disk& storage, unopened_files unopened) {
    const save_set found{{storage, ""}};
    auto folder = folder_for(storage, found);
    folder.commit(found.copy());
    for (const auto& file : found.files()) {
        if (file.refused && unopened == unopened_files::move) storage.rename(file.name, folder.path(file.name));
    }
}

} // namespace dornwick
