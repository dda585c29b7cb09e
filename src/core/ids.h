// The seven-digit ids of items and species, and names for those that the rules mention.
#pragma once

#include "core/prelude.h"

namespace dornwick {

// A row of table_item; the first digit is the kind. A default-made id names nothing.
enum class item_id : int {};
// A row of table_unit, shared by pets and monsters.
enum class species_id : int {};

// What files and the wire hold in place of an empty optional.
constexpr int none_in_files = -4;

enum class item_kind : std::uint8_t { none, equipment, egg, consumable, material, currency };

constexpr item_kind kind_of(item_id id) {
    int first_digit = static_cast<int>(id);
    while (first_digit >= 10) first_digit /= 10;
    return first_digit >= 1 && first_digit <= 5 ? static_cast<item_kind>(first_digit) : item_kind::none;
}

enum class element : std::uint8_t { fire, water, bolt, wind, fear, snow, sky, fairy };
constexpr int element_count = 8;
constexpr int top_class = 10; // the last species of an element

// So many of an item or a currency.
struct grant {
    item_id id{};
    whole count = 1;
};

namespace item {

constexpr item_id equipment(int number) {
    return item_id{1000000 + number};
}
constexpr item_id egg(element of, int class_) {
    return item_id{2000000 + 10 * static_cast<int>(of) + class_};
}
constexpr item_id egg_piece(element of) {
    return item_id{4000021 + static_cast<int>(of)};
}

constexpr item_id special_egg{2000081};

// The six boss pets, in the order of their species, are mixed with these.
constexpr item_id boss_core(int rank) {
    return item_id{3000000 + rank};
}
// Turns the boss equipment into that of the boss of the given rank, 2 to 6.
constexpr item_id evolution_stone(int rank) {
    return item_id{3000005 + rank};
}
constexpr item_id slime_core{3000012};
constexpr item_id grading_lens{3000013};
constexpr item_id costume_mender{3000014};
constexpr item_id attendance_reset{3000015};
constexpr item_id small_exp_potion{3000016};
constexpr item_id lucky_box{3000017};
constexpr item_id exp_ticket_1{3000018};
constexpr item_id exp_ticket_2{3000019};
constexpr item_id exp_ticket_3{3000020};
constexpr item_id exp_ticket_4{3000021};
constexpr item_id event_coin{3000022};
constexpr item_id gift_box{3000023};
constexpr item_id drop_potion{3000024};
constexpr item_id exp_potion{3000025};
constexpr item_id treat{3000026};
constexpr item_id skill_point{3000029};
constexpr item_id memory_point{3000030};
constexpr item_id magic_grade_stone{3000031};
constexpr item_id rare_grade_stone{3000032};
constexpr item_id special_package{3000033};
constexpr item_id seed_1{3000034};
constexpr item_id seed_2{3000035};
constexpr item_id seed_3{3000036};
constexpr item_id option_stone{3000037};
constexpr item_id fine_option_stone{3000038};
constexpr item_id item_box_ticket{3000039};
constexpr item_id friend_box_ticket{3000040};
constexpr item_id legend_grade_stone{3000041};
constexpr item_id plain_grade_stone{3000042};
constexpr item_id soul_point{3000043};
// Mixes the ascended pet of one of the four basic elements.
constexpr item_id ascension_core(element of) {
    return item_id{3000044 + static_cast<int>(of)};
}
// From 1, the plainest, to 5, the golden one.
constexpr item_id bait(int rank) {
    return item_id{3000047 + rank};
}
constexpr item_id fishy_egg{3000053};

constexpr item_id strengthen_stone{4000001};
constexpr item_id dark_shard{4000013};
constexpr item_id leather{4000014};
constexpr item_id red_stone_fragment{4000016};
constexpr item_id gold_bar{4000017};
constexpr item_id silver_bar{4000018};
constexpr item_id bronze_bar{4000019};
// The materials that only recipes tell apart.
constexpr item_id material(int number) {
    return item_id{4000000 + number};
}

constexpr item_id cash{5000001};
constexpr item_id gold{5000002};
constexpr item_id meat{5000003};
constexpr item_id key_normal{5000004};
constexpr item_id key_rare{5000005};
constexpr item_id key_epic{5000006};
constexpr item_id key_unique{5000007};
constexpr item_id key_legend{5000008};

} // namespace item

namespace species {

constexpr species_id numbered(int number) {
    return species_id{1000000 + number};
}
constexpr species_id of(element kind, int class_) {
    return numbered(10 * static_cast<int>(kind) + class_);
}
// Ranks 1 to 6.
constexpr species_id boss_pet(int rank) {
    return numbered(90 + rank);
}
// Ranks 1 to 5.
constexpr species_id boss_gold(int rank) {
    return numbered(rank == 5 ? 105 : 96 + rank);
}
constexpr species_id ascended(element kind) {
    return numbered(106 + static_cast<int>(kind));
}

constexpr species_id first_monster = of(element::fire, 1);
constexpr species_id first_pet = of(element::fire, 6);
constexpr species_id first_special = numbered(81);
constexpr species_id training_dummy = numbered(101);
constexpr species_id event_slime = numbered(102);
constexpr species_id shallow_miner = numbered(103);
constexpr species_id deep_miner = numbered(104);
constexpr species_id fishing_monster = numbered(110);

} // namespace species

} // namespace dornwick
