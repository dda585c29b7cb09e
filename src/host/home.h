// The working directory of a running game, which no other game may use meanwhile.
#pragma once

#include "engine/folder_disk.h"

#include <filesystem>

namespace host {

class home {
public:
    // Makes the folder if need be. Throws when it can't be written, or another game holds it.
    explicit home(const std::filesystem::path& folder);
    home(const home&) = delete;
    home& operator=(const home&) = delete;
    ~home();

    engine::folder_disk disk;

private:
    int lock_ = -1;
};

} // namespace host
