#include "host/home.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace host {

namespace {

[[noreturn]] void refuse(const std::filesystem::path& folder, std::error_code reason) {
    throw std::runtime_error{"the directory " + folder.string() + " can't be written (" + reason.message() + ")"};
}

} // namespace

home::home(const std::filesystem::path& folder) : disk(folder) {
    std::error_code failure;
    create_directories(folder, failure);
    if (failure) refuse(folder, failure);

    // The lock is on the folder itself: it leaves no file behind, and it ends with the process, however that ends.
    if (::access(folder.c_str(), W_OK | X_OK) == 0) lock_ = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (lock_ < 0) refuse(folder, {errno, std::generic_category()});
    if (::flock(lock_, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        ::close(lock_);
        throw std::runtime_error{"another game is already running in " + folder.string()};
    }
}

home::~home() {
    ::close(lock_);
}

} // namespace host
