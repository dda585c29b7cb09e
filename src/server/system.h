// The little that the server needs of the operating system, with failures as exceptions.
#pragma once

#include <sys/types.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace server {

template <auto release>
struct releaser {
    void operator()(auto* held) const { release(held); }
};

// Holds what a C library made, and gives it back through that library's function.
template <class T, auto release>
using owned = std::unique_ptr<T, releaser<release>>;

class descriptor {
public:
    // Takes the result of the call that opened it, and throws if that failed.
    descriptor(int number, const std::string& name);
    descriptor(const descriptor&) = delete;
    descriptor& operator=(const descriptor&) = delete;
    ~descriptor();

    int get() const { return number_; }

private:
    int number_;
};

// Other servers that lock the same folder wait until this is gone.
class folder_lock {
public:
    explicit folder_lock(const std::filesystem::path& folder);

private:
    descriptor folder_;
};

constexpr mode_t owner_reads = 0600;

// Nothing for a file that does not exist.
std::optional<std::string> read_file(const std::filesystem::path& file);

// The file appears whole or not at all, and is never more open than the mode allows.
void write_file(const std::filesystem::path& file, std::string_view text, mode_t mode);

// Takes from a file or folder of its own all that its group and other users may do with it. Nothing for one that
// isn't there, nor for a symbolic link, which would change whatever it points to.
void keep_private(const std::filesystem::path& path);

} // namespace server
