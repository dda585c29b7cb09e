// A real directory as a disk.
#pragma once

#include "engine/disk.h"

namespace engine {

// Joins each path to the root with "/", so "" names the root itself. It keeps no open file and no
// record of contents between calls, so each call sees the directory as it then stands.
class folder_disk final : public disk {
public:
    explicit folder_disk(std::string root) : root_(std::move(root)) {}

    bool exists(std::string_view path) const override;
    std::optional<std::string> read(std::string_view path) const override;
    void write(std::string_view path, std::string_view bytes) override;
    void rename(std::string_view from, std::string_view to) override;
    void remove(std::string_view path) override;
    void make_folder(std::string_view path) override;
    void sync(std::string_view path) override;

private:
    std::string full(std::string_view path) const;

    std::string root_;
};

} // namespace engine
