/*
 * Runs one buff from its making to its end. The constructor fixes its numbers from the rule of its
 * kind, on_create() applies it and on_destroy() undoes it, and both end in take_stock(), which
 * rebuilds what the carrier keeps about its buffs. In between, alarms bring the ticks and the
 * expiry, while the step events see to holding, life steal and the icon's place.
 */
#include "units/buffs/buff.h"

#include "core/game.h"
#include "units/attacks/point_text.h"
#include "units/buffs/buff_rules.h"
#include "units/gauges.h"
#include "units/unit.h"

#include <algorithm>
#include <utility>

namespace dornwick {

namespace {

using effect = buff_rule::effect;

constexpr double most_damage_a_tick = 999;
constexpr double icon_gap = 1;

} // namespace

// rule_ must stay declared before change_, whose initializer reads it. The shares are worked out
// here once, so a later change of level or equipment doesn't alter a running buff.
buff::buff(unit& target, buff_kind num, double seconds, double value)
    : target(target), num(num), rule_(rule_of(num)),
      change_(stat_change(rule_, value, target.unit_up, target.unit_equip)), buff_val_(value) {
    sprite = nth_after(spr::buff1, static_cast<int>(index_of(num)));
    image_speed = 0.2;
    depth = -911;
    persistent = true;
    expiry_.set(frames_in(seconds));
    // With 5000 hit points and a value of 0.1 a tick takes 500; with 50,000 it would take 5000 and
    // is capped at 999.
    if (rule_.does == effect::hurts) buff_val_ = std::min(rounded(target.hp * value), most_damage_a_tick);
    if (rule_.does == effect::heals) buff_val_ = rule_.base_heal + rounded(target.hp_max() * value);
    if (rule_.does == effect::hurts || rule_.does == effect::heals) tick_.set(1);
}

void buff::on_create() {
    if (rule_.does == effect::swaps_sides) target->swap_sides();
    target->buffs.row_.emplace_back(*this);
    take_stock(*target);
}

void buff::on_step() {
    if (!target) return;
    if (rule_.does == effect::holds) target->x = target->previous.x;
    // The pool is emptied as it is read, so no damage is healed for twice: 200 dealt at a share of
    // 0.1 heals 20.
    if (rule_.does == effect::steals_life && target->buffs.damage_pool_ != 0) {
        target->heal(rounded(std::exchange(target->buffs.damage_pool_, 0) * buff_val_));
    }
}

void buff::on_end_step() {
    if (game().in_village() || !target) return destroy();
    move_to({target->x + buff_x_, target->y - target->origin().y - icon_rise});
}

void buff::on_destroy() {
    if (!target) return;
    if (rule_.does == effect::swaps_sides) target->swap_sides();
    if (rule_.does == effect::steals_life) target->buffs.damage_pool_ = 0;
    // Must leave the row before the recount, or its share would be summed in again.
    std::erase_if(target->buffs.row_, [&](const handle<buff>& each) { return each.is(*this); });
    take_stock(*target);
}

void buff::tick() {
    if (!target) return;
    tick_.set(frames_per_second);
    if (rule_.does == effect::heals) return target->heal(buff_val_);
    target->hp -= buff_val_;
    create_point_text(*target, point_form::damage, buff_val_);
}

// The buff part is summed afresh rather than added to and taken from, so that no rounding is ever left behind.
void buff::take_stock(unit& carrier) {
    carrier.buffs.kinds_.reset();
    carrier.unit_buff = {};
    double width = 0;
    for (const auto& each : carrier.buffs.row_) {
        carrier.buffs.kinds_.set(index_of(each->num));
        for (const stat which : all_stats) carrier.unit_buff[which] += each->change_[which];
        carrier.unit_buff.skill_rate += each->change_.skill_rate;
        carrier.unit_buff.skill_rate2 += each->change_.skill_rate2;
        each->buff_x_ = width;
        width += each->size().x + icon_gap;
    }
    // Centres the row: two icons 10 wide stand at 0 and 11 at first, then at -11 and 0.
    for (const auto& each : carrier.buffs.row_) each->buff_x_ -= width / 2;
    carrier.request_totals();
}

void create_buff(unit& target, buff_kind kind, double seconds, double value) {
    // An id below the first kind wraps round to a huge index, so one comparison turns away both
    // ends.
    if (index_of(kind) >= buff_kind_count || target.buffs.has(kind) || !target.alive()) return;
    target.game().create<buff>(target.position(), target, kind, seconds, value);
}

} // namespace dornwick
