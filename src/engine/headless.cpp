/*
 * Keeps a whole disk in memory: a map from path to bytes and a set of folder paths. Writes,
 * renames and new folders first check that the parent folder is in the set, and throw disk_error
 * if it isn't, so a failed call changes nothing.
 */
#include "engine/headless.h"

namespace engine {

namespace {

void require(bool found, std::string_view path) {
    if (!found) throw disk_error{std::string{path} + ": No such file or directory"};
}

// "saves/a.ini" gives "saves". A path without a slash gives an empty view, which must itself be in
// folders for a write there to pass.
std::string_view folder_of(std::string_view path) {
    const auto slash = path.rfind('/');
    return slash == std::string_view::npos ? std::string_view{} : path.substr(0, slash);
}

} // namespace

bool memory_disk::exists(std::string_view path) const {
    return files.contains(path) || folders.contains(path);
}

std::optional<std::string> memory_disk::read(std::string_view path) const {
    const auto found = files.find(path);
    return found == files.end() ? std::nullopt : std::optional{found->second};
}

void memory_disk::write(std::string_view path, std::string_view bytes) {
    require(folders.contains(folder_of(path)), path);
    files[std::string{path}] = bytes;
}

void memory_disk::rename(std::string_view from, std::string_view to) {
    const auto found = files.find(from);
    require(found != files.end(), from);
    require(folders.contains(folder_of(to)), to);
    // The right side runs first, so the old entry is gone before the new one is stored. An
    // existing target is overwritten, and a file renamed to itself keeps its bytes.
    files[std::string{to}] = std::move(files.extract(found).mapped());
}

void memory_disk::remove(std::string_view path) {
    // A path that isn't there is no error. Removing a folder leaves the files below it in the map.
    files.erase(std::string{path});
    folders.erase(std::string{path});
}

void memory_disk::make_folder(std::string_view path) {
    require(folders.contains(folder_of(path)), path);
    if (!files.contains(path)) folders.emplace(path); // a file in the way leaves no folder to write into
}

void memory_disk::sync(std::string_view path) {
    require(exists(path), path);
}

} // namespace engine
