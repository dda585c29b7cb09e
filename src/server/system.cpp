/*
 * Turns failed POSIX calls into std::system_error, with errno and the path or name. A descriptor
 * closes itself at the end of its scope, which also ends the flock that folder_lock takes on its
 * folder. Writing goes to a sibling file first, which then replaces the old one by a rename.
 */
#include "server/system.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <system_error>

namespace server {

namespace {

constexpr mode_t group_and_others = S_IRWXG | S_IRWXO;

auto checked(auto result, const std::string& name) {
    if (result < 0) throw std::system_error{errno, std::generic_category(), name};
    return result;
}

} // namespace

descriptor::descriptor(int number, const std::string& name) : number_(checked(number, name)) {}

descriptor::~descriptor() {
    ::close(number_);
}

folder_lock::folder_lock(const std::filesystem::path& folder)
    : folder_(::open(folder.c_str(), O_RDONLY | O_DIRECTORY), folder) {
    checked(::flock(folder_.get(), LOCK_EX), folder);
}

std::optional<std::string> read_file(const std::filesystem::path& file) {
    const int opened = ::open(file.c_str(), O_RDONLY);
    // Tested before the descriptor takes the number, since its constructor throws on every
    // negative one.
    if (opened < 0 && errno == ENOENT) return std::nullopt;
    const descriptor source{opened, file};
    std::string text;
    std::array<char, 4096> piece{};
    // Reading 0 bytes is the end of the file. One of 5000 bytes may come as 4096 and then 904.
    while (const auto count = checked(::read(source.get(), piece.data(), piece.size()), file)) {
        text.append(piece.data(), count);
    }
    return text;
}

void write_file(const std::filesystem::path& file, std::string_view text, mode_t mode) {
    const std::string staged = file.string() + ".new";
    // O_EXCL refuses a name that exists, so what an interrupted write left behind must go first.
    std::filesystem::remove(staged);
    const descriptor target{::open(staged.c_str(), O_WRONLY | O_CREAT | O_EXCL, mode), staged};
    while (!text.empty()) text.remove_prefix(checked(::write(target.get(), text.data(), text.size()), staged));
    // Synced before the rename, or a power cut could leave the final name on incomplete text.
    checked(::fsync(target.get()), staged);
    std::filesystem::rename(staged, file);
}

void keep_private(const std::filesystem::path& path) {
    struct stat found {};
    const int looked = ::lstat(path.c_str(), &found);
    if (looked != 0 && errno == ENOENT) return;
    checked(looked, path);
    // What belongs to another, such as a file that the operator wrote as root, is theirs to open.
    if (S_ISLNK(found.st_mode) || found.st_uid != ::geteuid() || (found.st_mode & group_and_others) == 0) return;
    // 07777 drops the file type from st_mode: 0100644 becomes 0600.
    checked(::chmod(path.c_str(), found.st_mode & 07777 & ~group_and_others), path);
}

} // namespace server
