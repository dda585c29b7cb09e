/*
 * Turns the player's belongings into lists of keyed fields and makes them again from such lists.
 * Each struct below copies an instance in of(), names its keys in fields() and creates the
 * instance in make(); the same fields() serves a writer and a reader, so saving and loading agree
 * on the keys. for_each_family hands the structs out one by one, and gather_contents, as_saved and
 * restore all work through it. A new family therefore needs its struct and a visit there.
 */
#include "persistence/records/families.h"

#include "activities/village/crop.h"
#include "core/game.h"
#include "core/tables.h"
#include "items/drop_item.h"
#include "items/get_item.h"
#include "items/upgrade.h"
#include "persistence/records/fields.h"
#include "persistence/records/variables.h"
#include "units/graves/grave_pet.h"
#include "units/mixing/mix_effect_move.h"
#include "units/souls/soul.h"
#include "units/storage/storage_pet.h"
#include "units/unit_pet.h"

namespace dornwick {

// Each family has a struct whose members start at what a missing field loads as. of() takes them from an instance,
// fields() is the one list of them, in the order of the file, and make() brings the instance back.
namespace {

constexpr limits strengthen_levels{0, strengthen_max_lv};

// Files hold a pet's equipment flat, with an id of -4 for none.
struct kept_pet {
    pet_record pet;
    // Kept apart from worn because the id alone tells whether anything is worn; the other
    // equipment fields are written even when nothing is.
    std::optional<item_id> worn_id{};
    item_record worn{};

    static kept_pet of(const pet_record& pet) {
        if (!pet.item_equip) return {pet};
        return {pet, pet.item_equip->num, *pet.item_equip};
    }
    void equipment_fields(auto& field, const std::string& key) {
        // With the key "item_equip" this gives item_equip, item_equip_lv and item_equip_ab_bonus.
        // The last key, add_ab, takes no prefix.
        field(key, worn_id);
        field(key + "_lv", worn.item_lv, strengthen_levels);
        field(key + "_ab_bonus", worn.ab_bonus);
        field("add_ab", worn.add_ability);
    }
    bool known(const game& game) const { return game.tables.table_unit.contains(pet.num); }
    bool wears_known(const game& game) const { return worn_id && game.tables.table_item.contains(*worn_id); }
    // An empty optional compares less than any value, so a pet that wears nothing passes, as does
    // an id of zero or below. An id above zero must be in table_item.
    bool sound(const game& game) const { return known(game) && (worn_id <= item_id{} || wears_known(game)); }
    // An unknown piece stays behind: once taken off, it would make the game's own next save count as damaged.
    pet_record record(const game& game) const {
        pet_record whole_pet = pet;
        if (wears_known(game)) whole_pet.item_equip = {*worn_id, worn.item_lv, worn.ab_bonus, worn.add_ability};
        return whole_pet;
    }
};

struct saved_pet : kept_pet {
    using type = unit_pet;

    static saved_pet of(const pet_record& pet) { return {kept_pet::of(pet)}; }
    static saved_pet of(const unit_pet& pet) { return of(pet.record()); }
    void fields(auto& field) {
        field("num", pet.num);
        field("unit_lv", pet.unit_lv);
        field("unit_exp", pet.unit_exp, not_negative);
        field("ab_bonus", pet.ab_bonus);
        field("unit_costume", pet.unit_costume);
        equipment_fields(field, "item_equip");
    }
    bool make(game& game) const {
        // A known pet with an unknown piece is still created, without the piece, yet the result is
        // false. An unknown pet creates nothing. The record has no position, so the pet starts at
        // the middle of the screen's width, on the floor.
        if (known(game)) create_unit_pet(game, record(game), {screen_size.x / 2, floor_y});
        return sound(game);
    }
};

struct saved_item {
    using type = get_item;

    item_record item;
    joined_point place;
    whole count = 1;

    static saved_item of(const get_item& held) { return {held.record(), {held.position()}, held.item_num}; }
    void fields(auto& field) {
        field("num", item.num);
        field("xy", place);
        // The number must be read before this line, since it decides which keys follow. Equipment
        // has no item_num and keeps a count of 1; other items have no level or bonuses. A stored
        // count of 0 loads as 1.
        if (kind_of(item.num) != item_kind::equipment) return field("item_num", count, limits{.low = 1});
        field("item_lv", item.item_lv, strengthen_levels);
        field("ab_bonus", item.ab_bonus);
        field("add_ab", item.add_ability);
    }
    bool make(game& game) const {
        if (!game.tables.table_item.contains(item.num)) return false;
        game.create<get_item>(place.at, item, count);
        return true;
    }
};

struct saved_token {
    using type = storage_pet;

    point at;
    pet_record pet;

    static saved_token of(const storage_pet& token) { return {token.position(), token.record()}; }
    void fields(auto& field) {
        place_fields(field, at);
        // Number, level, experience and bonus are all that is written of the pet here; a costume
        // or a worn piece is not.
        field("storage_pet", pet.num);
        field("storage_pet_lv", pet.unit_lv);
        field("storage_pet_exp", pet.unit_exp, not_negative);
        field("storage_pet_ab_bonus", pet.ab_bonus);
    }
    bool make(game& game) const {
        if (!game.tables.table_unit.contains(pet.num)) return false;
        game.create<storage_pet>(at, pet);
        return true;
    }
};

struct saved_grave : kept_pet {
    using type = grave_pet;

    point at;

    static saved_grave of(const grave_pet& grave) { return {kept_pet::of(grave.record()), grave.position()}; }
    void fields(auto& field) {
        place_fields(field, at);
        field("grave", pet.num);
        field("grave_costume", pet.unit_costume);
        field("grave_lv", pet.unit_lv);
        field("grave_exp", pet.unit_exp, not_negative);
        field("grave_ab_bonus", pet.ab_bonus);
        equipment_fields(field, "grave_item_equip");
    }
    bool make(game& game) const {
        // Follows the same rule as saved_pet: the grave comes back without an unknown piece, and
        // the result is then false.
        if (known(game)) game.create<grave_pet>(at, record(game));
        return sound(game);
    }
};

struct saved_soul {
    using type = parent_soul;

    std::string name;
    point at;
    int level = 1;

    static saved_soul of(const parent_soul& soul) { return {soul.type_name(), soul.position(), soul.soul_lv}; }
    void fields(auto& field) {
        // Souls are told apart by the name of their type, which make() has to find among the known
        // kinds before it creates one.
        field("obj_index", name);
        place_fields(field, at);
        field("soul_lv", level, limits{1, parent_soul::soul_lv_max});
    }
    bool make(game& game) const {
        const auto kind = soul_kind_named(name);
        if (kind) game.create<parent_soul>(at, *kind, level);
        return kind.has_value();
    }
};

struct saved_book {
    using type = item_skill_book;

    skill_id num{};
    int level = 1;
    point at;
    int frame = item_skill_book::closed_frame;
    double delay = 1;

    static saved_book of(const item_skill_book& book) {
        return {book.num, book.lv, book.position(), static_cast<int>(book.image_index), book.delay};
    }
    void fields(auto& field) {
        field("num", num);
        // No range is needed here, because place_book clamps the level.
        field("lv", level);
        place_fields(field, at);
        field("image_index", frame);
        field("delay", delay);
    }
    // Relaunching must not be a way round a cooldown.
    bool make(game& game) const {
        auto* book = place_book(game, num, level, at, frame);
        // The book is null when the number is no skill, and then there is nothing to cool down.
        if (book) book->cool_down(delay);
        return book != nullptr;
    }
};

struct saved_crop {
    using type = parent_crop;

    std::string name;
    int kind = 0;
    // A crop whose record lacks Remaining_time starts with two full days.
    whole seconds_left = 48 * seconds_per_hour;

    static saved_crop of(const parent_crop& crop) { return {crop.type_name(), crop.final_image, crop.Remaining_time}; }
    void fields(auto& field) {
        field("obj_index", name);
        field("final_image", kind, not_negative);
        field("Remaining_time", seconds_left);
    }
    bool make(game& game) const {
        // The one name that can be brought back; any other is reported as unknown and creates
        // nothing.
        if (name != "crop1") return false;
        game.create<crop1>({}, kind, seconds_left);
        return true;
    }
};

// In the order of `family`.
void for_each_family(const auto& visit) {
    // The struct is passed for its type and its defaults: gather_contents uses the type alone,
    // while as_saved and restore read a record into their own copy of it.
    visit(family::pets, saved_pet{});
    visit(family::items, saved_item{});
    visit(family::stored_pets, saved_token{});
    visit(family::graves, saved_grave{});
    visit(family::souls, saved_soul{});
    visit(family::skill_books, saved_book{});
    visit(family::crops, saved_crop{});
}

saved_fields written(auto saved) {
    // The struct comes in by value because fields() takes its members by reference and so can't be
    // called on a const one.
    field_writer writer;
    saved.fields(writer);
    return std::move(writer.fields);
}

} // namespace

save_contents gather_contents(game& game) {
    // Comes before the gathering, so that whatever it changes in the game is part of this save.
    credit_drops(game);
    save_contents contents;
    for_each_family([&]<class Saved>(family which, const Saved&) {
        for (const auto& each : game.all<typename Saved::type>()) contents[which].push_back(written(Saved::of(each)));
    });
    // A mix under way is saved as finished: its two pets are gone, so it could not be done again for the quest.
    game_state state = game.state;
    // The products are added to the pets already gathered, and the quest step is completed in the
    // copy of the state, so the running game is left as it was.
    for (const auto& mix : game.all<mix_effect_move>()) {
        contents[family::pets].push_back(written(saved_pet::of(mix.product())));
        state.complete_quest(mix_effect_move::quest_step);
    }
    contents.variables = save_var(state);
    return contents;
}

saved_fields saved_fields_of(const instance& any) {
    // Stays empty for an instance that belongs to no family.
    saved_fields fields;
    for_each_family([&]<class Saved>(family, const Saved&) {
        if (const auto* member = dynamic_cast<const typename Saved::type*>(&any)) fields = written(Saved::of(*member));
    });
    return fields;
}

saved_fields as_saved(family which, const saved_fields& record) {
    saved_fields fields;
    for_each_family([&](family each, auto saved) {
        if (each != which) return;
        // Reading and writing again drops unknown keys, fills in missing ones and brings numbers
        // into range: an item record with item_num 0 comes out with 1.
        const field_reader reader{record};
        saved.fields(reader);
        fields = written(saved);
    });
    return fields;
}

bool restore(game& game, family which, const saved_fields& record) {
    // Stays false if no family matches. A true result means that make() knew everything the record
    // named.
    bool made = false;
    for_each_family([&](family each, auto saved) {
        if (each != which) return;
        const field_reader reader{record};
        saved.fields(reader);
        made = saved.make(game);
    });
    return made;
}

item_skill_book* place_book(game& game, skill_id num, int lv, point at, int frame) {
    if (!is_skill(num)) return nullptr;
    auto& book = create_skill_book(game, num, std::clamp(lv, 1, item_skill_book::highest_level), at);
    // Any frame but the open one, even one that makes no sense, leaves the book closed.
    if (frame != item_skill_book::open_frame) book.close();
    return &book;
}

} // namespace dornwick
