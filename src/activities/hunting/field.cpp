/*
 * Answers whether a fight is going on and fills the field for a new one. begin_stage turns the
 * groups of a stage into a flat list of monsters, and respawn_field puts such a list on the field,
 * strengthens it for later waves and then resets the party.
 */
#include "activities/hunting/field.h"

#include "core/controller.h"
#include "core/game.h"
#include "core/tables.h"
#include "units/attacks/attack.h"
#include "units/party.h"
#include "units/unit_mob.h"
#include "units/unit_pet.h"

namespace dornwick {

namespace {

void strengthen(unit_mob& monster, int wave) {
    // Wave 1 adds 1 level and wave 27 adds 4, from 3.7. Experience grows by one percent per wave,
    // so 200 becomes 220 in wave 10.
    monster.unit_lv += static_cast<int>(rounded(1 + wave / 10.0));
    monster.unit_get_exp += rounded(monster.unit_get_exp * wave / 100);
}

} // namespace

bool monsters_live(const game& game) {
    return game.exists<unit_mob>();
}

bool fight_is_on(const game& game) {
    return monsters_live(game) && game.exists<unit_pet>();
}

unit_mob& spawn_monster(game& game, species_id num) {
    return create_unit_mob(game, num, {game.random.real(240, 320), 100});
}

void reset_field(game& game) {
    line_up_party(game);
    clear_attacks(game);
}

void begin_stage(game& game, const stage_row& stage) {
    game.system().zone_penalty = stage.up_atk;
    std::vector<species_id> lineup;
    for (const auto& group : stage.groups) {
        // The size of the group is drawn once, at the start of the loop.
        for (int left = game.random.between(group.mob_min, group.mob_max); left > 0; --left) {
            lineup.push_back(group.mob_id);
        }
    }
    respawn_field(game, lineup);
}

void respawn_field(game& game, std::span<const species_id> lineup, int wave) {
    for (const species_id num : lineup) {
        auto& monster = spawn_monster(game, num);
        // Wave 0 has to be skipped, as strengthen would add a level even then.
        if (wave > 0) strengthen(monster, wave);
    }
    m_item_system(game);
    reset_field(game);
}

} // namespace dornwick
