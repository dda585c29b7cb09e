/*
 * Builds tables in which fighters are harmless and stages are small and alike, and moves a game
 * through its rooms by taps. A test enters a fight with hunt, ends it with win and goes back with
 * leave. The methods that change the room return after the fade, so calls can be chained.
 */
#include "support/outing.h"

#include "units/unit_mob.h"
#include "units/unit_pet.h"

namespace dornwick {

namespace {

tables pacify(tables data) {
    // Reads the shipped rows, since data's own table changes inside the loop.
    for (auto row : shipped_tables().table_unit.rows()) {
        row.speed = row.passive = 0;
        row.attacks = {};
        row.max_lv = 20;
        data.table_unit.add(row);
    }
    const auto add_stages = [&](std::string_view word, species_id first, species_id second) {
        for (int number = 1; number <= 10; ++number) {
            const auto name = std::string{word} + std::to_string(number);
            data.table_stage_mob.add({.name = name, .up_atk = 30, .groups = {{{first, 2, 2}, {second, 1, 1}}}});
        }
    };
    for (int index = 0; index < element_count; ++index) {
        const auto kind = static_cast<element>(index);
        add_stages(name_of(kind), species::of(kind, 1), species::of(kind, 2));
    }
    add_stages("boss_pet", species::boss_pet(1), species::boss_pet(2));
    add_stages("boss_gold", species::boss_gold(1), species::boss_gold(2));
    // Has to follow the loop, which has just added a wind2 with monsters; this row takes its
    // place.
    data.table_stage_mob.add({.name = "wind2", .groups = {}});
    return data;
}

} // namespace

const tables& peaceful_tables() {
    static const tables data = pacify(shipped_tables());
    return data;
}

outing::outing(room_id room, const tables& data) : stage(1, data) {
    enter(room_id::village);
    create_unit_pet(game(), species::first_pet, {160, floor_y});
    enter(room);
}

outing& outing::choose(int tile) {
    // Each tap on the arrow moves the strip by one tile: tile 5 takes two taps, then a touch at x
    // 85 + 150 = 235.
    for (; tile > 3; --tile) tap(right_arrow);
    tap({85.0 + 50 * tile, 50}).wait_for_fade();
    return *this;
}

outing& outing::visit(int tile) {
    choose(tile).ok().wait_for_fade();
    return *this;
}

outing& outing::hunt(element kind, int stage_number) {
    return choose(0).choose(static_cast<int>(kind)).choose(stage_number - 1);
}

outing& outing::win() {
    game().destroy_all<unit_mob>();
    step();
    return *this;
}

outing& outing::leave() {
    tap(signpost).wait_for_fade();
    return *this;
}

} // namespace dornwick
