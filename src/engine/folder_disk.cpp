/*
 * Carries out the steps of a disk as POSIX calls on paths below one root folder. Where a step can
 * fail, require turns errno into a disk_error, and open_file closes its descriptor even when that
 * is thrown. Durability is left to sync: write returns once the system has taken the bytes.
 */
#include "engine/folder_disk.h"

#include <array>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace engine {

namespace {

void require(bool done, const std::string& path) {
    if (!done) throw disk_error{path + ": " + std::generic_category().message(errno)};
}

class open_file {
public:
    open_file(const std::string& path, int flags) : descriptor(::open(path.c_str(), flags | O_CLOEXEC, 0644)) {
        require(descriptor >= 0, path);
    }
    // A copy would close the same descriptor a second time.
    open_file(const open_file&) = delete;
    open_file& operator=(const open_file&) = delete;
    ~open_file() { ::close(descriptor); }

    const int descriptor;
};

} // namespace

std::string folder_disk::full(std::string_view path) const {
    return root_ + "/" + std::string{path};
}

bool folder_disk::exists(std::string_view path) const {
    return ::access(full(path).c_str(), F_OK) == 0;
}

std::optional<std::string> folder_disk::read(std::string_view path) const {
    if (!exists(path)) return std::nullopt;
    const open_file file{full(path), O_RDONLY};
    std::string bytes;
    std::array<char, 16384> chunk{};
    // 0 marks the end of the file. A negative count is tried again only after EINTR, when a signal
    // broke off the call.
    while (const auto count = ::read(file.descriptor, chunk.data(), chunk.size())) {
        require(count > 0 || errno == EINTR, full(path));
        if (count > 0) bytes.append(chunk.data(), static_cast<std::size_t>(count));
    }
    return bytes;
}

void folder_disk::write(std::string_view path, std::string_view bytes) {
    const open_file file{full(path), O_WRONLY | O_CREAT | O_TRUNC};
    // One call may take only some of the bytes, so the rest is offered again. The old content is
    // gone as soon as the file is opened.
    while (!bytes.empty()) {
        const auto count = ::write(file.descriptor, bytes.data(), bytes.size());
        require(count >= 0 || errno == EINTR, full(path));
        if (count > 0) bytes.remove_prefix(static_cast<std::size_t>(count));
    }
}

void folder_disk::rename(std::string_view from, std::string_view to) {
    require(std::rename(full(from).c_str(), full(to).c_str()) == 0, full(to));
}

void folder_disk::remove(std::string_view path) {
    require(std::remove(full(path).c_str()) == 0 || errno == ENOENT, full(path));
}

void folder_disk::make_folder(std::string_view path) {
    require(::mkdir(full(path).c_str(), 0755) == 0 || errno == EEXIST, full(path));
}

void folder_disk::sync(std::string_view path) {
    // Opened for reading because a folder can't be opened for writing. The temporary lives to the
    // end of the statement, so the descriptor is still open during fsync.
    require(::fsync(open_file{full(path), O_RDONLY}.descriptor) == 0, full(path));
}

} // namespace engine
