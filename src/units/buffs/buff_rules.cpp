/*
 * Holds one constant rule for each kind of buff and turns a rule into numbers. A rule's signs say
 * which stats rise or fall, and stat_change() multiplies them by the size of the change; kinds
 * without signs change no stat and act through the buff itself. A kind's index leads straight to
 * its row, so the table must keep the order of the enum.
 */
#include "units/buffs/buff_rules.h"

#include <algorithm>
#include <array>
#include <initializer_list>

namespace dornwick {

namespace {

constexpr int up = 1;
constexpr int down = -1;

constexpr stat_set stats(int sign, std::initializer_list<stat> which) {
    stat_set signs;
    for (const stat each : which) signs[each] = sign;
    return signs;
}

constexpr stat_set skills(int first, int second) {
    stat_set signs;
    signs.skill_rate = first;
    signs.skill_rate2 = second;
    return signs;
}

using enum buff_kind;
using enum buff_rule::effect;

// A fourth entry replaces the maker's value: silence lowers both skill rates by 1000, whatever
// value it was made with.
constexpr std::array<buff_rule, buff_kind_count> rules{{
    {silence, stat_points, skills(down, down), 1000},
    {root, holds},
    {burn, hurts},
    {regeneration, heals},
    {defence_down, stat_shares, stats(down, {stat::def})},
    {defence_up, stat_shares, stats(up, {stat::def})},
    {attack_down, stat_shares, stats(down, {stat::dmg})},
    {attack_up, stat_shares, stats(up, {stat::dmg})},
    {critical_down, stat_shares, stats(down, {stat::dis})},
    {critical_up, stat_shares, stats(up, {stat::dis})},
    {skill1_down, stat_points, skills(down, 0)},
    {skill1_up, stat_points, skills(up, 0)},
    {skill2_down, stat_points, skills(0, down)},
    {skill2_up, stat_points, skills(0, up)},
    {revival_shield, stat_points, stats(up, {stat::def}), 10'000'000},
    {.kind = soul_heal, .does = heals, .base_heal = 10},
    {soul_defence, stat_shares, stats(up, {stat::def})},
    {soul_attack, stat_shares, stats(up, {stat::dmg})},
    {soul_skill, stat_points, skills(up, 0)},
    {max_hp_up, stat_points, stats(up, {stat::hp})},
    {poison, hurts},
    {confusion, swaps_sides},
    {deadly_poison, hurts},
    {frenzy, stat_points, skills(up, 0), 1000},
    {innate_regeneration, heals},
    {bulwark, stat_shares, stats(up, {stat::def, stat::dec, stat::hp})},
    {skills_down, stat_points, skills(down, down)},
    {weaken, stat_shares, stats(down, {stat::dmg, stat::dis})},
    {life_steal, steals_life},
}};
// Stops the build when a row is out of order, or missing, since the kind 0 of an unfilled row has
// no index in the table.
static_assert(std::ranges::all_of(rules, [](const buff_rule& rule) { return &rule == &rules[index_of(rule.kind)]; }));

} // namespace

// Checks no range: create_buff() turns unknown ids away before it makes a buff.
const buff_rule& rule_of(buff_kind kind) {
    return rules[index_of(kind)];
}

stat_set stat_change(const buff_rule& rule, double value, const stat_set& level, const stat_set& equipment) {
    value = rule.fixed_value.value_or(value);
    stat_set change = rule.signs;
    for (const stat each : all_stats) {
        // A share of 0.2 with 100 from level and 50 from equipment gives 30, or -30 for a kind
        // that lowers. The buff part is left out, so buffs don't compound.
        change[each] *= rule.does == stat_shares ? rounded((level[each] + equipment[each]) * value) : value;
    }
    // Skill rates take the value itself, under either stat effect.
    change.skill_rate *= value;
    change.skill_rate2 *= value;
    return change;
}

} // namespace dornwick
