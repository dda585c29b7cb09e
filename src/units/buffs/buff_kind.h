// The kinds of buff, and the record of those that one unit carries.
#pragma once

#include "core/actor.h"

#include <bitset>
#include <vector>

namespace dornwick {

class buff;

// By the ids that the tables use. Any other id, such as the 0 of a species without a passive, is no buff.
enum class buff_kind : int {
    silence = 1000001,
    root,
    burn,
    regeneration,
    defence_down,
    defence_up,
    attack_down,
    attack_up,
    critical_down,
    critical_up,
    skill1_down,
    skill1_up,
    skill2_down,
    skill2_up,
    revival_shield,
    soul_heal,
    soul_defence,
    soul_attack,
    soul_skill,
    max_hp_up,
    poison,
    confusion,
    deadly_poison,
    frenzy,
    innate_regeneration,
    bulwark,
    skills_down,
    weaken,
    life_steal,
};

constexpr std::size_t buff_kind_count = 29;

// From 0; buff_kind_count or more for an id that is no buff.
constexpr std::size_t index_of(buff_kind kind) {
    return static_cast<std::size_t>(kind) - static_cast<std::size_t>(buff_kind::silence);
}

// Every unit has one, which its buffs keep up to date.
class carried_buffs {
public:
    bool has(buff_kind kind) const { return index_of(kind) < buff_kind_count && kinds_[index_of(kind)]; }
    // Oldest first, as their icons stand in a row.
    const std::vector<handle<buff>>& row() const { return row_; }
    // Feeds the unit's life steal, if it has any.
    void note_damage_dealt(double damage) {
        if (has(buff_kind::life_steal)) damage_pool_ += damage;
    }

private:
    friend class buff;

    std::bitset<buff_kind_count> kinds_;
    std::vector<handle<buff>> row_; // oldest first
    double damage_pool_ = 0;        // dealt since life steal last healed
};

} // namespace dornwick
