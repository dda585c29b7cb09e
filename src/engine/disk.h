// The working directory, in the small steps from which a write that survives a power cut can be built.
#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace engine {

struct disk_error : std::runtime_error {
    using runtime_error::runtime_error;
};

// Paths are relative, with "/" between their parts; "" is the directory itself. A step that fails throws disk_error.
class disk {
public:
    virtual ~disk() = default;

    // True for files and folders alike.
    virtual bool exists(std::string_view path) const = 0;
    // Nothing when there is no such file.
    virtual std::optional<std::string> read(std::string_view path) const = 0;

    // Neither these nor the names they make are sure to outlast a power cut before they are synced.
    virtual void write(std::string_view path, std::string_view bytes) = 0;
    virtual void rename(std::string_view from, std::string_view to) = 0;
    // A file or an empty folder; one that is absent is no failure.
    virtual void remove(std::string_view path) = 0;
    // One that exists is no failure.
    virtual void make_folder(std::string_view path) = 0;
    // Makes a file's bytes, or a folder's names, durable.
    virtual void sync(std::string_view path) = 0;
};

} // namespace engine
