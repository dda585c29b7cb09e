/*
 * Finds the current id for a type name out of an earlier release. Some names are a fixed prefix
 * and a word, and the word's place in its array gives the element or the offset of the id; others
 * are looked up in tables, or read for their digits. For two material types the saved frame
 * decides. The order of the arrays therefore carries meaning, and a new entry can't be put just
 * anywhere.
 */
#include "persistence/legacy/old_names.h"

#include "engine/rows.h"
#include "engine/strings.h"

#include <algorithm>
#include <array>

namespace dornwick {

namespace {

// Materials match a row by the whole name, species and skills by a name that contains the row's.
template <class Id>
struct old_name {
    std::string_view name;
    Id id;
};

// As in get_item_egg_fire and f_fire3, in the order of the elements. The fairies came later.
constexpr auto elements =
    std::to_array<std::string_view>({"fire", "water", "electricity", "wind", "fear", "snow_mountain", "sky"});

// The upgrades of weapon 42 were named 42_2 to 42_6.
constexpr int first_upgrade = 422;
// 42_2 reads as 422 and takes the first of these, 42_6 reads as 426 and takes the last.
constexpr std::array upgraded_weapons{78, 80, 82, 79, 81};

// What follows get_item_etc, in the order of the ids from the grading lens on.
constexpr auto consumables =
    std::to_array<std::string_view>({"0",  "0_2", "0_3", "1",  "2",  "3",  "5",  "6",  "7",  "8",  "9",  "10",
                                     "11", "12",  "13",  "14", "15", "16", "17", "18", "19", "20", "21", "22"});

constexpr auto materials = std::to_array<old_name<item_id>>({
    {"get_item_mix1", item::boss_core(1)},
    {"get_item_mix2", item::boss_core(2)},
    {"get_item_w_mix1", item::evolution_stone(2)},
    {"get_item_event_mix1", item::slime_core},
});

// Two types told their kinds apart by the frame.
constexpr std::array mix3_frames{
    item::material(2),  item::material(4),  item::material(6),  item::material(8),  item::material(3),
    item::material(5),  item::material(7),  item::material(9),  item::boss_core(3), item::boss_core(4),
    item::boss_core(5), item::boss_core(6), item::material(10),
};
// Frame 0 is evolution stone 3, and frame 3 is stone 6.
constexpr std::array w_mix2_frames{item::evolution_stone(3), item::evolution_stone(4), item::evolution_stone(5),
                                   item::evolution_stone(6)};

// The first row contained in the name wins, so a longer pattern must stand before a shorter one
// that it contains: f_boss10 would have to precede f_boss1. The boss numbers differ from the
// current ones, as f_boss5 is boss pet 3.
constexpr auto other_species = std::to_array<old_name<species_id>>({
    {"f_special_a_a1", species::numbered(81)},
    {"f_special_a_a2", species::numbered(82)},
    {"f_special_a_b2", species::numbered(83)},
    {"f_special_a_c2", species::numbered(84)},
    {"f_special_a_a3", species::numbered(85)},
    {"f_special_a_b3", species::numbered(86)},
    {"f_special_a_c3", species::numbered(87)},
    {"f_special_a_d3", species::numbered(88)},
    {"f_special_a_e3", species::numbered(89)},
    {"f_special_a_f3", species::numbered(90)},
    {"f_boss1", species::boss_pet(1)},
    {"f_boss2", species::boss_pet(2)},
    {"f_boss5", species::boss_pet(3)},
    {"f_boss3", species::boss_pet(4)},
    {"f_boss6", species::boss_pet(5)},
    {"f_boss4", species::boss_pet(6)},
    {"f_event_a_a3", species::event_slime},
});

// Books 4, 5 and 8 have no row and give the empty id.
constexpr auto skills = std::to_array<old_name<skill_id>>({
    {"item_skill_book1", skill_id::shining_wall},
    {"item_skill_book2", skill_id::heal},
    {"item_skill_book3", skill_id::space_warp},
    {"item_skill_book6", skill_id::mega_blaze},
    {"item_skill_book7", skill_id::shining_spear},
    {"item_skill_book9", skill_id::fireball},
});

// All the digits of a name as one number; 0 if there are none, or more than any name had.
int number_in(std::string_view name) {
    const auto digits = digits_of(name);
    // `std::stoi` throws on an empty text and on a number too large for an int; the check rules
    // out both, as at most 999 gets through.
    return digits.empty() || digits.size() > 3 ? 0 : std::stoi(digits);
}

// The place of the word that makes the name when it follows the prefix.
std::optional<int> place_of(std::string_view name, std::string_view prefix, const auto& words) {
    if (!name.starts_with(prefix)) return std::nullopt;
    // The rest of the name must equal a word in full. Among the consumables get_item_etc0_2 gives
    // place 1, while get_item_etc4 gives nothing.
    const auto found = std::ranges::find(words, name.substr(prefix.size()));
    return found == words.end() ? std::nullopt : std::optional{static_cast<int>(found - words.begin())};
}

template <class Id, std::size_t N>
Id first_within(std::string_view name, const std::array<old_name<Id>, N>& patterns) {
    const auto found = std::ranges::find_if(patterns, [name](const auto& row) { return contains(name, row.name); });
    return found == patterns.end() ? Id{} : found->id;
}

item_id at_frame(const auto& frames, int frame) {
    // The frame comes from a saved file and may be negative or too large, which gives the empty
    // id.
    return frame >= 0 && frame < std::ssize(frames) ? frames[frame] : item_id{};
}

} // namespace

item_id old_weapon(std::string_view name) {
    const int number = number_in(name);
    const int upgrade = number - first_upgrade;
    // 424 is upgrade 2 and becomes weapon 82. Plain 42 gives a negative upgrade and 427 gives 5,
    // past the end, so both keep their own number. A name without digits asks for equipment 0.
    return item::equipment(upgrade >= 0 && upgrade < std::ssize(upgraded_weapons) ? upgraded_weapons[upgrade] : number);
}

item_id old_egg(std::string_view name, int class_) {
    const auto place = place_of(name, "get_item_egg_", elements);
    // The place is cast straight to `element`, so the array must follow that enum:
    // get_item_egg_wind is place 3. Names that don't match become the special egg rather than the
    // empty id, and their class is ignored.
    return place ? item::egg(static_cast<element>(*place), class_) : item::special_egg;
}

item_id old_consumable(std::string_view name) {
    const auto place = place_of(name, "get_item_etc", consumables);
    // The ids from the grading lens on must stay consecutive: get_item_etc0_3 is place 2, two ids
    // after the lens.
    return place ? item_id{static_cast<int>(item::grading_lens) + *place} : item_id{};
}

item_id old_material(std::string_view name, int frame) {
    // Frame 4 of this type is material 3, and frame 12, the last, is material 10.
    if (name == "get_item_mix3") return at_frame(mix3_frames, frame);
    if (name == "get_item_w_mix2") return at_frame(w_mix2_frames, frame);
    const auto* found = find_row(materials, &old_name<item_id>::name, name);
    return found ? found->id : item_id{};
}

species_id old_species(std::string_view name) {
    for (std::size_t place = 0; place < elements.size(); ++place) {
        const auto pattern = std::string{"f_"}.append(elements[place]);
        // f_fire3 matches f_fire and gives number 3 of the first element. The elements are tried
        // before the table of other species.
        if (contains(name, pattern)) return species::of(static_cast<element>(place), number_in(name));
    }
    return first_within(name, other_species);
}

skill_id old_skill(std::string_view name) {
    return first_within(name, skills);
}

} // namespace dornwick
