// Species and equipment with round numbers, so that tests don't depend on the game's balance.
#pragma once

#include "support/stage.h"
#include "units/party.h"
#include "units/unit_mob.h"
#include "units/unit_pet.h"

namespace dornwick {

constexpr species_id pup{1009001};    // mixes into the hound
constexpr species_id hound{1009002};  // its mix result has no row
constexpr species_id sprout{1009003}; // special: mixes into the hound with swords and into the pup with shields
constexpr species_id scout{1009004};  // the only one that walks
constexpr item_id sword{1009001};
constexpr item_id shield{1009002};

// Stands still unless it is given a speed, and never strikes.
inline species_row plain_species(species_id id, species_type type = species_type::fire, int max_lv = 30) {
    return {.id = id,
            .name = "pup",
            .type = type,
            .class_ = 1,
            .max_lv = max_lv,
            .dis_min = 10,
            .floor_gap = 12,
            .spr_stop = spr::unit_stop1,
            .spr_run = spr::unit_run1,
            .spr_att1 = spr::unit_att_a_1,
            .spr_att2 = spr::unit_att_b_1,
            .spr_speed = 0.2,
            .attacks = {},
            .mixes = {}};
}

inline const tables& test_tables() {
    static const tables data = [] {
        tables made = shipped_tables();
        species_row row = plain_species(pup);
        row.mixes[0].unit = hound;
        made.table_unit.add(row);
        row = plain_species(hound);
        row.mixes[0].unit = species_id{1009999};
        made.table_unit.add(row);
        row = plain_species(sprout, species_type::special);
        row.mixes = {{{sword, hound}, {shield, pup}, {}}};
        made.table_unit.add(row);
        row = plain_species(scout);
        row.speed = 2;
        row.attacks.fill({.range = 10});
        made.table_unit.add(row);

        const auto add_piece = [&](item_id id, per_stat<double> stats) {
            item_row piece;
            piece.id = id;
            piece.sprite = spr::item1000001;
            piece.stats = stats;
            made.table_item.add(piece);
        };
        add_piece(sword, {{0, 0, 40, 0, 0}});
        add_piece(shield, {{50, 100, 0, 0, 0}});
        return made;
    }();
    return data;
}

constexpr item_record plain_piece(item_id id) {
    return {.num = id, .ab_bonus = bonus::of(grade::normal)};
}

// The village, with those tables.
class unit_stage : public village_stage {
public:
    explicit unit_stage(const tables& data = test_tables()) : village_stage(1, data) {}

    // `x` is in pixels of the view.
    unit_pet& pet(const pet_record& record, double x = 100) {
        return create_unit_pet(game(), record, {game().view.x + x, 0});
    }
    unit_mob& monster(species_id num, double x = 280) { return create_unit_mob(game(), num, {x, 0}); }
    stage& turn_to(double page) {
        move_view_with_party(game(), page);
        return step();
    }
};

} // namespace dornwick
