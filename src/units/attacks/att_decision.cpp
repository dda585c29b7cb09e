/*
 * Carries out an attack in up to att_num volleys. Each goes through the units from the nearest on
 * and strikes those whose boxes overlap the area, until unit_num are hit, then sets volley_ for
 * the next. A strike takes health, pushes the victim, shows the damage and may lead to a buff.
 */
#include "units/attacks/att_decision.h"

#include "core/game.h"
#include "core/tables.h"
#include "units/attacks/def_formula.h"
#include "units/attacks/effects.h"
#include "units/attacks/point_text.h"
#include "units/buffs/buff.h"

#include <algorithm>

namespace dornwick {

namespace {

// The column buff_target.
enum class recipients : int { attacker, enemies, allies, unit_hit };

// Of two at the same distance the older comes first.
std::vector<handle<unit>> near_order(members_of<unit> units, point origin) {
    const auto remoteness = [&](const handle<unit>& each) { return squared_distance(each->position(), origin); };
    std::vector<handle<unit>> order;
    order.reserve(units.count());
    // Inserting behind equals keeps their order: squared distances 9, 4, 9 end as 4, 9, 9, with
    // the first 9 still ahead of the other.
    for (unit& each : units) order.insert(std::ranges::upper_bound(order, remoteness(each), {}, remoteness), each);
    return order;
}

} // namespace

att_decision::att_decision(const attack_row& row, const blow& carried) : row_(row), carried_(carried) {
    visible = false;
    volley_.set(1);
}

void att_decision::volley() {
    if (now_att_num_ >= row_.att_num) return destroy();
    // Sorted once and kept, so later volleys follow the distances of the first, and a unit created
    // in between is not struck.
    if (now_att_num_ == 0) near_order_ = near_order(units_of(game(), carried_.att_target()), position());
    ++now_att_num_;

    const auto area = rect::around(position(), {row_.range_x, row_.range_y});
    int hits_left = row_.unit_num;
    for (const auto& each : near_order_) {
        if (hits_left <= 0) break;
        // A unit may be gone by a later volley, so its handle is tested first. Those passed over
        // use up no hit.
        if (!each || !each->box().overlaps(area)) continue;
        strike(*each);
        --hits_left;
    }

    // Without a positive att_again the first volley is also the last, whatever att_num says.
    if (now_att_num_ == row_.att_num || row_.att_again <= 0) return destroy();
    volley_.set(row_.att_again);
}

void att_decision::strike(unit& victim) {
    const auto [damage, critical] = def_formula(carried_.att * row_.coef, victim.total[stat::def], carried_.dis,
                                                victim.total[stat::dec], hit_draws::from(game().random));
    victim.hp = std::max(0.0, victim.hp - damage);
    knock_back(victim, critical);
    game().create<damage_effect>(victim.position(), row_.effect_col);
    create_point_text(victim, critical ? point_form::critical : point_form::damage, damage);
    game().raise(sound_flag::hit);
    if (carried_.user) carried_.user->buffs.note_damage_dealt(damage);
    // Later volleys roll no buff, but the first rolls once for each unit struck: three victims
    // mean three rolls, even where the buff goes to all allies.
    if (now_att_num_ == 1) roll_buff(game(), row_, carried_, &victim);
}

void att_decision::knock_back(unit& victim, bool critical) {
    // The volleys share the push: 12 over 3 volleys moves the victim by 4 each time, or by 8 on a
    // critical hit.
    const double push = carried_.att_push / row_.att_num * (critical ? 2 : 1);
    const double margin = victim.origin().x;
    victim.x = std::clamp(victim.x + push * carried_.facing, margin, game().room_area().right - margin);
}

void roll_buff(game& game, const attack_row& row, const blow& carried, unit* struck) {
    // With a buff_id of 0 the test stops before chance() is called.
    if (row.buff_id == 0 || !game.random.chance(row.buff_rate)) return;
    const auto give = [&](unit* target) {
        if (target) create_buff(*target, buff_kind{row.buff_id}, row.buff_cont_time, row.buff_var);
    };
    const auto give_all = [&](side kind) {
        for (unit& each : units_of(game, kind)) give(&each);
    };
    switch (recipients{row.buff_target}) {
    case recipients::attacker: return give(carried.user.get());
    case recipients::enemies: return give_all(carried.att_target());
    case recipients::allies: return give_all(carried.team_target);
    case recipients::unit_hit: return give(struck);
    }
}

} // namespace dornwick
