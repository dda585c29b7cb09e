/*
 * Turns the entries of the retired files into records of the current layout and feeds them to
 * `restore`, the way a current save is loaded. An entry gets its current id in front of its old
 * fields, has keys renamed where the layout differs, and is then loaded; skill books are placed
 * directly instead. `convert_retired_files` runs the converters in table order and afterwards
 * reads their files once more to judge whether they were sound.
 */
#include "persistence/legacy/converters.h"

#include "core/game.h"
#include "engine/rows.h"
#include "persistence/legacy/old_names.h"
#include "persistence/legacy/retired_files.h"
#include "persistence/records/families.h"
#include "persistence/records/fields.h"
#include "persistence/store/save_set.h"
#include "units/skill_books/item_skill_book.h"

#include <algorithm>
#include <span>

namespace dornwick {

// An old entry is reworded into a record of the current layout, and then loaded like any other.
namespace {

struct renaming {
    std::string_view from;
    std::string_view to;
};

// Keys without a row here pass through under their old names.
constexpr auto stored_pet_keys = std::to_array<renaming>({
    {"friend_item_all_lv", "storage_pet_lv"},
    {"friend_item_all_exp", "storage_pet_exp"},
    {"friend_item_all_ab_bonus", "storage_pet_ab_bonus"},
});

constexpr auto grave_keys = std::to_array<renaming>({
    {"death_grave_costume", "grave_costume"},
    {"death_grave_lv", "grave_lv"},
    {"death_grave_exp", "grave_exp"},
    {"death_grave_ab_bonus", "grave_ab_bonus"},
    {"death_item_equip_lv", "grave_item_equip_lv"},
    {"death_item_equip_ab_bonus", "grave_item_equip_ab_bonus"},
    {"item_equip", "grave_item_equip"},
});

class old_entry {
public:
    explicit old_entry(saved_fields fields) : fields_(std::move(fields)) {}

    // The reader works on a local that starts as the caller's fallback, so a key that it leaves
    // alone yields the fallback, such as 1 for `skill_lv`.
    template <class T>
    T get(std::string_view key, T value = {}) const {
        field_reader{fields_}(key, value);
        return value;
    }
    std::string name(std::string_view key = "obj_index") const { return get<std::string>(key); }
    point place() const {
        point at;
        const field_reader reader{fields_};
        place_fields(reader, at);
        return at;
    }

    // In front, where it hides an old field of the same key.
    void set(std::string_view key, const auto& value) {
        // Only the writer's first field is taken, so the value must fit in a single field.
        field_writer writer;
        writer(key, value);
        fields_.insert(fields_.begin(), writer.fields.front());
    }
    // Fields keep their order, and all fields of a listed key are renamed, so one put in front by
    // `set` still hides the older one under the new key.
    void rename(std::span<const renaming> keys) {
        for (auto& field : fields_) {
            if (const auto* found = find_row(keys, &renaming::from, field.key)) field.key = found->to;
        }
    }
    // The oldest releases named what a pet wore by its type.
    void number_equipment() {
        const auto worn = name("item_equip");
        // Other values, such as an empty name, stay as they are.
        if (worn.starts_with("get_item_weapon")) set("item_equip", old_weapon(worn));
    }
    // What `restore` returns is not passed on: the result of the conversion rests on how the files
    // themselves read.
    void load_as(game& game, family which) const { restore(game, which, fields_); }

private:
    saved_fields fields_;
};

protected_ini open(const game& game, std::string_view file) {
    return {{game.ports.disk, ""}, file};
}

std::vector<old_entry> entries_of(const game& game, std::string_view file) {
    std::vector<old_entry> entries;
    for (auto& record : records_in(open(game, file).values)) entries.emplace_back(std::move(record));
    return entries;
}

// The id and the place both come from the old fields, and go in front under the current keys `num`
// and `xy`.
void convert_items(game& game, std::string_view file, item_id (*id_of)(const old_entry&)) {
    for (auto& entry : entries_of(game, file)) {
        entry.set("num", id_of(entry));
        entry.set("xy", joined_point{entry.place()});
        entry.load_as(game, family::items);
    }
}

void datsp(game& game) {
    using entry = const old_entry&;
    convert_items(game, retired::weapons, [](entry old) { return old_weapon(old.name()); });
    convert_items(game, retired::eggs, [](entry old) { return old_egg(old.name(), old.get<int>("item")); });
    // All ores become the same item, whatever their name.
    convert_items(game, retired::ores, [](entry) { return item::strengthen_stone; });
    convert_items(game, retired::consumables, [](entry old) { return old_consumable(old.name()); });
    convert_items(game, retired::materials,
                  [](entry old) { return old_material(old.name(), old.get<int>("image_index")); });
}

// The species is named by `obj_index` for pets, but by `item` for stored pets and graves. Its id
// also goes under a different key for each family.
void datsp2(game& game) {
    for (auto& entry : entries_of(game, retired::pets)) {
        entry.set("num", old_species(entry.name()));
        entry.number_equipment();
        entry.load_as(game, family::pets);
    }
    for (auto& entry : entries_of(game, retired::stored_pets)) {
        entry.set("storage_pet", old_species(entry.name("item")));
        entry.rename(stored_pet_keys);
        entry.load_as(game, family::stored_pets);
    }
    for (auto& entry : entries_of(game, retired::graves)) {
        entry.set("grave", old_species(entry.name("item")));
        // Must come before the renaming, which turns `item_equip` into `grave_item_equip`: after
        // it, the worn weapon would no longer be found by its old key.
        entry.number_equipment();
        entry.rename(grave_keys);
        entry.load_as(game, family::graves);
    }
}

// Unlike loaded books, these don't start by cooling down.
void datsp3(game& game) {
    for (const auto& entry : entries_of(game, retired::skill_books)) {
        place_book(game, old_skill(entry.name()), entry.get("skill_lv", 1), entry.place(),
                   entry.get("skill_image_num", item_skill_book::closed_frame));
    }
}

// The weapons must stay in front, as the first file decides whether the whole group is read.
constexpr std::array item_files{retired::weapons, retired::eggs, retired::ores, retired::consumables,
                                retired::materials};
constexpr std::array pet_files{retired::pets, retired::stored_pets, retired::graves};
constexpr std::array book_files{retired::skill_books};

struct converter {
    std::span<const std::string_view> reads; // the first starts it
    void (*run)(game&);
};

constexpr auto converters = std::to_array<converter>({
    {item_files, datsp},
    {pet_files, datsp2},
    {book_files, datsp3},
});

bool unreadable(const game& game, std::string_view file) {
    const auto found = open(game, file);
    return is_damaged(found) || leaves_records_out(found);
}

} // namespace

conversion convert_retired_files(game& game) {
    auto done = conversion::none;
    for (const auto& [reads, run] : converters) {
        // With kov_obj_weapon.ini absent, `datsp` doesn't run, even if there is an egg file.
        if (!open(game, reads.front()).exists()) continue;
        run(game);
        // Checked after the run, so whatever could be read has already been loaded. The result
        // never improves again: damaged weapons followed by sound pets still give
        // `with_unreadable_files`, since `whole` is set only from `none`.
        if (std::ranges::any_of(reads, [&](std::string_view file) { return unreadable(game, file); })) {
            done = conversion::with_unreadable_files;
        } else if (done == conversion::none) {
            done = conversion::whole;
        }
    }
    return done;
}

} // namespace dornwick
