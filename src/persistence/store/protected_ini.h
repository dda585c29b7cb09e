// INI files under the byte transform that keeps them from being read or edited as text. They are never plain on disk.
#pragma once

#include "engine/ini.h"
#include "persistence/store/guarded_folder.h"

namespace dornwick {

// Reverses the bytes and negates each. It is its own inverse.
std::string transformed(std::string bytes);

std::string protect(const ini& file);

// A protected file as it was found. One that is absent or can't be opened reads as empty.
struct protected_ini {
    protected_ini(const guarded_folder& folder, std::string_view name);

    bool exists() const { return bytes || refused; }
    // A run of zeros is what a file system leaves of a block that it has lost.
    bool has_hole() const { return bytes && bytes->find('\0') != std::string::npos; }

    std::string_view name;
    std::optional<std::string> bytes; // as stored
    bool refused = false;             // the disk would not give them
    ini values;
};

} // namespace dornwick
