#include "persistence/store/protected_ini.h"

#include <algorithm>

namespace dornwick {

std::string transformed(std::string bytes) {
    std::ranges::reverse(bytes);
    for (char& byte : bytes) byte = static_cast<char>(-byte);
    return bytes;
}

std::string protect(const ini& file) {
    auto text = file.serialise();
    std::erase(text, '\0'); // one in a typed text would pass for a hole
    return transformed(std::move(text));
}

protected_ini::protected_ini(const guarded_folder& folder, std::string_view name) : name(name) {
    try {
        bytes = folder.read(name);
    } catch (const disk_error&) {
        refused = true;
    }
    if (!bytes) return;
    // A file with a hole is damaged, but where no copy can stand in for it, it is read as its next save will write it.
    auto text = transformed(*bytes);
    std::erase(text, '\0');
    values = ini::parse(text);
}

} // namespace dornwick
