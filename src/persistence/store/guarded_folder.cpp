#include "persistence/store/guarded_folder.h"

#include "engine/strings.h"

namespace dornwick {

namespace {

// The digest of the rest, then a line "name digest" for each file.
constexpr std::string_view manifest_name = "kov_commit";
constexpr std::string_view no_file = "removed";

// FNV-1a, which is enough to tell a whole file from a torn one.
std::string digest_of(const std::optional<std::string>& bytes) {
    if (!bytes) return std::string{no_file};
    std::uint64_t hash = 0xCBF29CE484222325;
    for (const char byte : *bytes) hash = (hash ^ static_cast<unsigned char>(byte)) * 0x100000001B3;
    return std::to_string(hash);
}

} // namespace

std::string guarded_folder::path(std::string_view name) const {
    return folder_ + (folder_.empty() ? "" : "/") + std::string{name};
}

std::optional<std::string> guarded_folder::read(std::string_view name) const {
    for (const auto& each : unfinished_commit().value_or(manifest{})) {
        if (each.name != name) continue;
        if (each.staged) return disk_.read(staged_path(name));
        if (each.digest == no_file) return std::nullopt;
    }
    return disk_.read(path(name));
}

void guarded_folder::make() {
    if (disk_.exists(folder_)) return;
    disk_.make_folder(folder_);
    disk_.sync("");
}

void guarded_folder::commit(std::vector<file_change> changes) {
    make();
    finish_unfinished_commit();
    std::erase_if(changes, [this](const file_change& each) { return in_place(each); });
    if (changes.empty()) return;

    manifest entries;
    try {
        entries = stage(changes);
        make_durable(entries);
    } catch (const disk_error&) {
        abandon(changes);
        throw;
    }
    carry_out(entries);
}

void guarded_folder::settle(std::span<const std::string_view> names) {
    finish_unfinished_commit();
    for (const auto name : names) {
        if (disk_.exists(staged_path(name))) disk_.remove(staged_path(name));
    }
}

// Nothing when there is none, or when it didn't get far enough to count.
std::optional<guarded_folder::manifest> guarded_folder::unfinished_commit() const {
    const auto text = disk_.read(path(manifest_name));
    if (!text) return std::nullopt;
    const auto list = text->substr(text->find('\n') + 1);
    if (!text->starts_with(digest_of(list) + "\n")) return std::nullopt;

    manifest entries;
    for (const auto line : lines_of(list)) {
        const auto words = split(line, ' ');
        if (words.size() != 2) continue;
        entry next{std::string{words[0]}, std::string{words[1]}, false};
        if (next.digest != no_file) {
            next.staged = digest_of(disk_.read(staged_path(next.name))) == next.digest;
            if (!next.staged && digest_of(read_if_possible(next.name)) != next.digest) return std::nullopt;
        }
        entries.push_back(std::move(next));
    }
    return entries;
}

void guarded_folder::finish_unfinished_commit() {
    if (const auto entries = unfinished_commit()) {
        make_durable(*entries); // after a kill, what reads as whole may not have reached the disk yet
        carry_out(*entries);
    } else if (disk_.exists(path(manifest_name))) {
        disk_.remove(path(manifest_name));
    }
}

guarded_folder::manifest guarded_folder::stage(const std::vector<file_change>& changes) {
    manifest entries;
    std::string list;
    for (const auto& [name, bytes] : changes) {
        if (bytes) disk_.write(staged_path(name), *bytes);
        entries.push_back({std::string{name}, digest_of(bytes), bytes.has_value()});
        list.append(name).append(" ").append(entries.back().digest).append("\n");
    }
    disk_.write(path(manifest_name), digest_of(list) + "\n" + list);
    return entries;
}

void guarded_folder::make_durable(const manifest& entries) {
    for (const auto& each : entries) {
        if (each.staged) disk_.sync(staged_path(each.name));
    }
    disk_.sync(path(manifest_name));
    disk_.sync(folder_);
}

void guarded_folder::carry_out(const manifest& entries) {
    for (const auto& each : entries) {
        if (each.staged) disk_.rename(staged_path(each.name), path(each.name));
        if (each.digest == no_file) disk_.remove(path(each.name));
    }
    disk_.sync(folder_);
    // Not synced: should a power cut bring it back, it asks only for what is already so.
    disk_.remove(path(manifest_name));
}

void guarded_folder::abandon(const std::vector<file_change>& changes) {
    try {
        disk_.remove(path(manifest_name));
        for (const auto& each : changes) disk_.remove(staged_path(each.name));
    } catch (const disk_error&) {
        return; // the next launch clears up, and the first failure is the one to report
    }
}

bool guarded_folder::in_place(const file_change& change) const {
    return change.bytes ? read_if_possible(change.name) == change.bytes : !disk_.exists(path(change.name));
}

// A file that can't be read can still be replaced.
std::optional<std::string> guarded_folder::read_if_possible(std::string_view name) const {
    try {
        return disk_.read(path(name));
    } catch (const disk_error&) {
        return std::nullopt;
    }
}

} // namespace dornwick
