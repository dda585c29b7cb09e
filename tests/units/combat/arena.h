// An empty hunting ground with fighters that neither walk nor attack by themselves.
#pragma once

#include "support/stage.h"
#include "units/attacks/attack.h"
#include "units/attacks/parent_attack.h"
#include "units/unit_mob.h"
#include "units/unit_pet.h"

namespace dornwick {

constexpr species_id sparring_partner{2000001};

// The shipped tables with every species made inert. A test may add attack rows of its own at any time.
struct arena_tables {
    arena_tables() {
        for (species_row row : shipped_tables().table_unit.rows()) {
            row.speed = 0;
            row.passive = 0;
            for (auto& slot : row.attacks) slot.range = -1000;
            data.table_unit.add(row);
        }
        species_row partner = data.table_unit[species::first_monster];
        partner.id = sparring_partner;
        partner.floor_gap = 0;
        data.table_unit.add(partner);
    }

    tables data = shipped_tables();
};

class arena : private arena_tables, public stage {
public:
    static constexpr double full_hp = 10000;
    static constexpr double base_attack = 100;

    arena() : stage(1, data) { enter(room_id::hunt); }

    // Takes a frame. It has full_hp, base_attack and no other stat.
    unit& add(side team, double x, species_id num = sparring_partner) {
        unit& made = team == side::pets ? static_cast<unit&>(create_unit_pet(game(), num, {x, 0}))
                                        : create_unit_mob(game(), num, {x, 0});
        step();
        made.unit_up = made.unit_equip = {};
        made.unit_up[stat::hp] = made.hp = full_hp;
        made.unit_up[stat::dmg] = base_attack;
        made.total = made.unit_up;
        made.move_type = motion::standing;
        return made;
    }
    unit& pet(double x) { return add(side::pets, x); }
    unit& monster(double x) { return add(side::monsters, x); }

    // Replaces a kind's row. Not while an attack is under way.
    void define(int kind, attack_row row) {
        row.id = 1000000 + kind;
        data.table_attack.add(std::move(row));
    }

    // Runs the frame of the launch.
    handle<parent_attack> launch(unit& user, int kind, double push = 0) {
        launch_attack(user, kind, push);
        handle<parent_attack> made;
        for (auto& each : game().all<parent_attack>()) made = each;
        step();
        return made;
    }
};

} // namespace dornwick
