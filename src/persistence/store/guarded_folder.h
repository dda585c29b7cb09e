// A folder whose files change together or not at all, whenever the game is killed or the power fails.
#pragma once

#include "core/prelude.h"
#include "engine/disk.h"

#include <optional>
#include <span>
#include <string>
#include <vector>

namespace dornwick {

struct file_change {
    std::string_view name;
    std::optional<std::string> bytes{}; // nothing removes the file
};

// New files are staged beside the old ones, with a manifest of their digests. A commit counts from the moment that
// the manifest and all it names are whole; no old file is touched before that is durable, and what is left to do
// then needs no space and may be repeated. docs/saves.md has the argument. Failures throw disk_error.
class guarded_folder {
public:
    // "" is the working directory.
    guarded_folder(disk& storage, std::string_view folder) : disk_(storage), folder_(folder) {}

    // The file as the last commit left it, even if that was cut short. Never writes.
    std::optional<std::string> read(std::string_view name) const;

    void make();
    void commit(std::vector<file_change> changes);
    // Completes a commit that was cut short if it counts, and otherwise clears away what it staged of these files.
    void settle(std::span<const std::string_view> names);

    std::string path(std::string_view name) const;

private:
    struct entry {
        std::string name;
        std::string digest;
        bool staged; // it has yet to be renamed
    };
    using manifest = std::vector<entry>;

    std::optional<manifest> unfinished_commit() const;
    void finish_unfinished_commit();
    manifest stage(const std::vector<file_change>& changes);
    void make_durable(const manifest& entries);
    void carry_out(const manifest& entries);
    void abandon(const std::vector<file_change>& changes);

    bool in_place(const file_change& change) const;
    std::optional<std::string> read_if_possible(std::string_view name) const;
    std::string staged_path(std::string_view name) const { return path(name) + ".new"; }

    disk& disk_;
    std::string folder_;
};

} // namespace dornwick
