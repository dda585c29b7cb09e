/*
 * Rolls for the egg and the egg piece that a monster may leave. Both rolls read the species' row
 * for its element and class, stop when its type has no element, and pass a chance from the tables
 * here to percent_create_item().
 */
#include "items/loot.h"

#include "core/game.h"
#include "core/tables.h"
#include "items/drop_item.h"

namespace dornwick {

namespace {

using by_class = std::array<double, 10>;

constexpr by_class basic_eggs{5, 3, 1.5, 0.5, 0.2, 0.1, 0.04, 0.02, 0.005, 0.001};
// Indexed by the element's number, so the rows must keep the order of the enum. Entries left out
// are 0: sky eggs end at class 5 and fairy eggs at class 1.
constexpr std::array<by_class, element_count> egg_chances{
    basic_eggs,
    basic_eggs,
    basic_eggs,
    basic_eggs,
    by_class{1, 0.5, 0.3, 0.14, 0.07, 0.04, 0.03, 0.02, 0.005, 0.001},    // fear
    by_class{0.6, 0.4, 0.25, 0.14, 0.07, 0.04, 0.03, 0.02, 0.005, 0.001}, // snow
    by_class{0.4, 0.14, 0.045, 0.015, 0.005},                             // sky
    by_class{0.14},                                                       // fairy
};
// Unlike eggs, pieces grow likelier with the class, about twice as likely at each one.
constexpr by_class piece_chances{0.000391, 0.000781, 0.001563, 0.003125, 0.00625, 0.0125, 0.025, 0.05, 0.1, 0.2};

double for_class(const by_class& chances, int class_) {
    // Class 1 is entry 0 and class 10 entry 9. A class of 0 or 11 gives 0 instead of reading
    // outside the table.
    return class_ >= 1 && class_ <= std::ssize(chances) ? chances[static_cast<std::size_t>(class_ - 1)] : 0;
}

} // namespace

double egg_chance(element of, int class_) {
    return for_class(egg_chances[static_cast<std::size_t>(of)], class_);
}

double egg_piece_chance(int class_) {
    return for_class(piece_chances, class_);
}

void get_item_egg(actor& monster, species_id num) {
    const auto& row = monster.game().tables.table_unit[num];
    if (const auto kind = element_of(row.type)) {
        percent_create_item(monster, {item::egg(*kind, row.class_)}, egg_chance(*kind, row.class_));
    }
}

void get_item_egg_piece(actor& monster, species_id num) {
    const auto& row = monster.game().tables.table_unit[num];
    if (const auto kind = element_of(row.type)) {
        percent_create_item(monster, {item::egg_piece(*kind)}, egg_piece_chance(row.class_));
    }
}

} // namespace dornwick
