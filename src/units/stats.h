// The arithmetic of a unit's strength: its grade roll, what its level gives it and what equipment adds.
#pragma once

#include "core/records.h"

namespace engine {
class random_source;
}

namespace dornwick {

struct item_row;
struct species_row;
struct tables;

enum class side : std::uint8_t { pets, monsters };

constexpr side opposite(side one) {
    return one == side::pets ? side::monsters : side::pets;
}

// The five stats, as set[stat::dmg], and the chances of the two skills.
struct stat_set : per_stat<double> {
    double skill_rate = 0;
    double skill_rate2 = 0;

    friend bool operator==(const stat_set&, const stat_set&) = default;
};

// The grade points of a new unit, from 0 to its species' maximum level.
int system_ability_random(random_source& random, const species_row& species, side team = side::pets);
// Those points and a favoured stat.
bonus roll_ab_bonus(random_source& random, const species_row& species, side team = side::pets);

// What a level gives. The skill rates are the species' own.
stat_set system_ability(const species_row& species, side team, int level, bonus ab_bonus);
// Never below 0. The skill rates of equipment and buffs are percentages of the level's.
stat_set total_of(const stat_set& level, const stat_set& equipment, const stat_set& buffs);

// An item's numbers as they stand in the table.
stat_set flat_stats(const item_row& row);
// Its numbers with level, grade, strengthening and options.
stat_set item_upgrade(const tables& data, const item_record& piece);
// The walking speed that it adds.
double item_speed(const item_record& piece);

} // namespace dornwick
