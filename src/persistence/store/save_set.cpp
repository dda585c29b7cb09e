/*
 * Translates between the saved contents in memory and the eight protected files, and judges
 * whether files found on disk can be trusted to load. Going out, files_of turns variables and
 * families into file changes for a commit. Coming in, save_set reads the files in the order of
 * save_files, and contents takes them apart again. Both directions rely on that order: the main
 * file first, then one file per family. The count in a family file decides which records load and
 * whether the file counts as damaged.
 */
#include "persistence/store/save_set.h"

#include <algorithm>
#include <limits>
#include <map>

namespace dornwick {

namespace {

constexpr std::string_view index_section = "obj_index";
constexpr std::string_view count_key = "inst_number";

void set_field(ini& file, std::string_view section, std::string_view key, const saved_field& field) {
    std::visit([&](const auto& value) { file.set(section, key, value); }, field.value);
}

// Two records with a field "a" give a section "a" with the keys 0 and 1. An empty family still
// gets its count of 0, without which is_damaged would report the file.
ini family_file(const std::vector<saved_fields>& records) {
    ini file;
    // First in the text is last on disk, so a file that has been cut short lacks its count.
    file.set(index_section, count_key, static_cast<double>(records.size()));
    for (std::size_t index = 0; index < records.size(); ++index) {
        const auto key = std::to_string(index);
        for (const auto& field : records[index]) set_field(file, field.key, key, field);
    }
    return file;
}

// Those whose index is below the count, in the order of their indexes. A file without a count has none.
std::map<double, saved_fields> indexed_records(const ini& file, double count) {
    // Ordered by number, so 10 comes after 9 and not after 1. A gap in the indexes yields no empty
    // record.
    std::map<double, saved_fields> by_index;
    if (!file.has(index_section, count_key)) return by_index;
    for (const auto& section : file.sections()) {
        for (const auto& [key, value] : section.entries) {
            // A key that is no number becomes -1 and is passed over. With a count of 2, the keys 0
            // and 1 are taken and 2 is not.
            const double index = parse_real(key).value_or(-1);
            if (index >= 0 && index < count) by_index[index].push_back({section.name, value});
        }
    }
    return by_index;
}

} // namespace

saved_fields variables_in(const ini& file) {
    saved_fields variables;
    for (const auto& section : file.sections()) {
        if (section.name != main_section) continue;
        for (const auto& [key, value] : section.entries) variables.push_back({key, value});
    }
    return variables;
}

void set_variables(ini& file, const saved_fields& variables) {
    for (const auto& field : variables) set_field(file, main_section, field.key, field);
}

// Goes by the keys that are there, so that no count can make it run long. One below zero, or no number, counts none.
std::vector<saved_fields> records_in(const ini& file) {
    std::vector<saved_fields> records;
    for (auto& [index, record] : indexed_records(file, file.real(index_section, count_key, 0))) {
        records.push_back(std::move(record));
    }
    return records;
}

std::vector<file_change> files_of(const save_contents& contents) {
    ini variables;
    set_variables(variables, contents.variables);
    std::vector<file_change> files{{main_file, protect(variables)}};
    for (const auto& records : contents.families) {
        // The size is the index of the next name: with only the main file in the list, the first
        // family gets save_files[1].
        files.push_back({save_files[files.size()], protect(family_file(records))});
    }
    return files;
}

// A file the disk refuses to give exists but has no values, so it counts as damaged too.
bool is_damaged(const protected_ini& file) {
    if (!file.exists()) return false;
    if (file.has_hole()) return true;
    return file.name == main_file ? variables_in(file.values).empty() : !file.values.has(index_section, count_key);
}

bool leaves_records_out(const protected_ini& file) {
    // A missing count also gives -1, but then indexed_records returns nothing and the answer is
    // false. With a count of -1 and a key 0, it is true.
    if (file.values.real(index_section, count_key, -1) >= 0) return false;
    return !indexed_records(file.values, std::numeric_limits<double>::infinity()).empty();
}

bool is_from_full_save(const protected_ini& main) {
    // save_at_once writes just the keys it is asked for, so this key serves as the mark of a full
    // save.
    return main.values.has(main_section, "user_save1_on") && !main.has_hole();
}

save_set::save_set(const guarded_folder& folder) {
    for (const auto name : save_files) files_.emplace_back(folder, name);
}

save_contents save_set::contents() const {
    save_contents read{variables_in(files_.front().values), {}};
    for (std::size_t i = 0; i < read.families.size(); ++i) read.families[i] = records_in(files_[i + 1].values);
    return read;
}

std::vector<file_change> save_set::copy() const {
    std::vector<file_change> copies;
    // An absent file has no bytes, which as a change means removal, so the other folder loses its
    // file of that name as well.
    for (const auto& file : files_) copies.push_back({file.name, file.bytes});
    return copies;
}

bool save_set::complete() const {
    return std::ranges::all_of(files_, &protected_ini::exists);
}

bool save_set::damaged() const {
    return std::ranges::any_of(files_, is_damaged);
}

bool save_set::has_all_variables() const {
    return is_from_full_save(files_.front());
}

} // namespace dornwick
