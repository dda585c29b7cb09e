// The eight files of a saved game: their names, their layout, and how a damaged one is known.
#pragma once

#include "persistence/contents.h"
#include "persistence/store/protected_ini.h"

namespace dornwick {

// The variables, then the families in their order.
constexpr auto save_files = std::to_array<std::string_view>({
    "kov_var.ini",
    "kov_obj_unit_pet.ini",
    "kov_obj_item.ini",
    "kov_obj_storage_pet.ini",
    "kov_obj_grave_pet.ini",
    "kov_obj_soul.ini",
    "kov_obj_skill_book.ini",
    "kov_obj_crop.ini",
});
constexpr std::string_view main_file = save_files.front();
constexpr std::string_view crop_file = save_files.back();
constexpr std::string_view main_section = "dornwick";

// The main file is one section of keys.
saved_fields variables_in(const ini& file);
void set_variables(ini& file, const saved_fields& variables);
// A family file has a section for each field, and in it a key for each instance.
std::vector<saved_fields> records_in(const ini& file);

std::vector<file_change> files_of(const save_contents& contents);

// A set as it was found in a folder.
class save_set {
public:
    explicit save_set(const guarded_folder& folder);

    const std::vector<protected_ini>& files() const { return files_; }
    save_contents contents() const;
    // The same bytes, for another folder.
    std::vector<file_change> copy() const;

    bool complete() const;
    // A file is there but can't be read as what it should be. One that is absent is no damage.
    bool damaged() const;
    // The main file is the work of a full save, not just a few keys that were written at once.
    bool has_all_variables() const;

private:
    std::vector<protected_ini> files_;
};

bool is_damaged(const protected_ini& file);
// A family file whose count is below zero or no number: it holds records, but loads none of them.
bool leaves_records_out(const protected_ini& file);
bool is_from_full_save(const protected_ini& main);

} // namespace dornwick
