// A disk that fails on demand, and knows what a power cut would leave of it.
#pragma once

#include "core/prelude.h"
#include "engine/chance.h"
#include "engine/disk.h"

#include <map>
#include <set>
#include <vector>

namespace dornwick {

// Keeps two directories over one list of files: names_ is what the program sees, durable_names_
// what surely survives a power cut. Name changes wait in unsynced_ until their folder is synced,
// and each file holds its current and its synced bytes.
class fragile_disk final : public disk {
public:
    enum class failure : std::uint8_t {
        stop,    // nothing more is done
        hiccup,  // one step fails
        no_space // that step fails, and so does every later write
    };

    // Counts from zero: 0 fails the very next step and 2 lets two pass. A negative count does not
    // reach zero, which is how mend turns failures off.
    void fail_at(int step, failure how) { steps_left_ = step, how_ = how, failed_ = false; }
    void mend() { fail_at(-1, failure::stop); }
    bool failed() const { return failed_; }

    // Each change of a name and each file's bytes that were not synced are kept with the given chance.
    void cut_power(random_source& luck, double names_kept, double bytes_kept) {
        // Each change is drawn on its own, so a later one can survive where an earlier one is
        // lost. This does not end a stop failure; call mend before using the disk again.
        for (const auto& change : std::exchange(unsynced_, {})) {
            if (luck.chance(names_kept)) apply(change, durable_names_);
        }
        names_ = durable_names_;
        for (auto& file : files_) file.bytes = file.durable = luck.chance(bytes_kept) ? file.bytes : file.durable;
    }
    std::set<std::string> listing() const {
        std::set<std::string> paths;
        for (const auto& [path, file] : names_) paths.insert(path);
        return paths;
    }

    // The empty path is the root folder, which exists without an entry in names_.
    bool exists(std::string_view path) const override { return path.empty() || names_.contains(path); }
    std::optional<std::string> read(std::string_view path) const override {
        const auto found = names_.find(path);
        return found == names_.end() ? std::nullopt : std::optional{files_[found->second].bytes};
    }
    void write(std::string_view path, std::string_view bytes) override {
        if (failed_ && how_ == failure::stop) fail();
        auto& file = open(path);
        // Half goes in before the step that may fail, so a failed write of "abcdef" leaves "abc"
        // and the old content is gone.
        file.bytes = bytes.substr(0, bytes.size() / 2);
        if (failed_ && how_ == failure::no_space) fail();
        step();
        file.bytes = bytes;
    }
    void rename(std::string_view from, std::string_view to) override {
        // The step comes first, so a failed rename changes no name. A missing source throws
        // std::out_of_range and not disk_error.
        step();
        change({std::string{from}, std::string{to}, names_.at(std::string{from})});
    }
    void remove(std::string_view path) override {
        step();
        change({std::string{path}, {}, 0});
    }
    void make_folder(std::string_view path) override {
        step();
        open(path);
    }
    void sync(std::string_view path) override {
        step();
        // Makes only the bytes durable. A new file's name needs a sync of its folder as well, or a
        // power cut may lose the file.
        if (!path.empty()) open(path).durable = open(path).bytes;
        // Commits, in their order, the changes directly inside this folder: "a/b" belongs to "a",
        // and a name without a slash to the root, "". A rename goes by its new name.
        std::erase_if(unsynced_, [&](const name_change& each) {
            const std::string_view name = each.to.empty() ? each.from : each.to;
            const bool inside = name.substr(0, name.rfind('/') == std::string::npos ? 0 : name.rfind('/')) == path;
            if (inside) apply(each, durable_names_);
            return inside;
        });
    }

private:
    struct file_data {
        std::string bytes;
        std::string durable;
    };
    struct name_change {
        std::string from; // empty for a new file
        std::string to;   // empty for a removal
        // An index into files_, which never shrinks, so it stays valid after renames and removals.
        // A removal does not use it.
        std::size_t file;
    };
    using directory = std::map<std::string, std::size_t, std::less<>>;

    static void apply(const name_change& change, directory& names) {
        names.erase(change.from);
        if (!change.to.empty()) names[change.to] = change.file;
    }
    void change(const name_change& made) { apply(unsynced_.emplace_back(made), names_); }
    // Finds the file or creates it empty, in which case the index must be taken before files_
    // grows. The path must not be empty, and the reference lasts only until another file is
    // created.
    file_data& open(std::string_view path) {
        if (!exists(path)) {
            change({{}, std::string{path}, files_.size()});
            files_.emplace_back();
        }
        return files_[names_.find(path)->second];
    }
    void step() {
        // The count drops on each call, so the chosen step fails once. After that only a stop
        // failure keeps failing here; no_space is handled in write.
        if (steps_left_-- == 0 || (failed_ && how_ == failure::stop)) fail();
    }
    [[noreturn]] void fail() {
        failed_ = true;
        throw disk_error{"the disk failed"};
    }

    std::vector<file_data> files_;
    directory names_;
    directory durable_names_;
    std::vector<name_change> unsynced_;
    int steps_left_ = -1;
    failure how_ = failure::stop;
    bool failed_ = false;
};

} // namespace dornwick
