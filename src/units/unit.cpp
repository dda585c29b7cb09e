/*
 * Runs the shared life of a combat unit frame by frame. The begin step sets facing and animation
 * speed, the step walks toward the nearest enemy or wanders and then works out requested stats,
 * and the end step chooses an attack, which an alarm launches. move_type picks the picture drawn,
 * while attacking_ roots the unit until the animation ends. Stats are kept in parts, and a changed
 * part counts only once update_totals has summed them.
 */
#include "units/unit.h"

#include "core/controller.h"
#include "core/fonts.h"
#include "core/game.h"
#include "core/tables.h"
#include "units/attacks/attack.h"
#include "units/attacks/point_text.h"
#include "units/buffs/buff.h"
#include "units/gauges.h"
#include "units/unit_mob.h"
#include "units/unit_pet.h"

#include <algorithm>
#include <cmath>

namespace dornwick {

namespace {

constexpr double passive_seconds = 24 * seconds_per_hour;
constexpr double most_skill_percent = 90;
// Indexed by slot_of, like the row's attacks: the normal attack pushes 0.5, skill1 1 and skill2
// not at all.
constexpr auto push_by_slot = std::to_array({0.5, 1.0, 0.0});
constexpr auto slow_strikers = std::to_array({species::of(element::wind, 9), species::boss_gold(4)});

constexpr bool is_attack(motion state) {
    return state >= motion::normal_attack;
}

// Its place among the attacks of a species.
constexpr std::size_t slot_of(motion attack) {
    return static_cast<std::size_t>(attack) - static_cast<std::size_t>(motion::normal_attack);
}

} // namespace

members_of<unit> units_of(game& game, side kind) {
    return kind == side::pets ? game.all<unit_pet>().as<unit>() : game.all<unit_mob>().as<unit>();
}

unit* most_hurt(members_of<unit> units) {
    unit* worst = nullptr;
    for (unit& each : units) {
        if (each.missing_hp() > (worst ? worst->missing_hp() : 0)) worst = &each;
    }
    return worst;
}

motion attack_for(double skill_rate, double skill_rate2, double draw) {
    // Rates that add up to more than 90 shrink in proportion. Two rates of 60 scale by 0.75, so
    // skill2 takes draws up to about 44.99, skill1 those up to 89.98 and the normal attack the
    // rest.
    const double scale = most_skill_percent / std::max(skill_rate + skill_rate2, most_skill_percent);
    // The hundredths keep a rate of 0 from taking a draw of 0.
    const auto choices = std::to_array<weighted<motion>>({
        {skill_rate2 * scale - 0.01, motion::skill2},
        {(skill_rate + skill_rate2) * scale - 0.02, motion::skill1},
        {100, motion::normal_attack},
    });
    return pick(choices, draw);
}

unit::unit(species_id id, const species_row& species, side born_as)
    : row(species), num(id), kind(born_as), team_target(born_as), pspeed(species.speed) {
    show_as(species_pictures());
}

void unit::on_create() {
    game().create_unless_exists<gauges>();
    game().create_unless_exists<gauge_icons>();
    ab_bonus = roll_ab_bonus(game().random, row, kind);
    stand_on_floor();
}

void unit::on_begin_step() {
    if (!is_attack(move_type)) image_speed = spr_move_.speed;
    unit_dir = facing_of(direction);
    if (game().in_village()) return;
    if (x < 0) x = origin().x;
    if (x > screen_size.x) x = screen_size.x - origin().x;
}

void unit::on_step() {
    show_healing();
    keep_on_screen();
    stand_on_floor();
    const unit* enemy = units_of(game(), att_target()).nearest(position());
    if (!attacking_) enemy ? approach(*enemy) : wander();
    serve_refresh();
    if (enemy) keep_passive();
}

void unit::on_end_step() {
    // Drawn anew each frame, so the wait ends when the count reaches that frame's draw, at 40 at
    // the earliest. The count runs on during an attack and isn't reset while there is no enemy.
    const int pause = game().random.between(40, 50);
    if (att_delay_ < pause) ++att_delay_;
    if (att_delay_ < pause || attacking_) return;
    const unit* enemy = units_of(game(), att_target()).nearest(position());
    if (!enemy) return;

    // A choice out of range is spent all the same: the delay restarts, and unit_push already
    // follows the new choice.
    att_delay_ = 0;
    const motion chosen = attack_for(total.skill_rate, total.skill_rate2, game().random.percent());
    move_att_type_ = chosen;
    if (num != species::training_dummy && within(row.attacks[slot_of(chosen)].range + 1, *enemy)) start_attack(chosen);
}

void unit::on_animation_end() {
    if (!attacking_) return;
    attacking_ = false;
    move_type = motion::idle;
}

void unit::on_tap() {
    if (!game().popup_open()) game().inspected = *this;
}

// Stats

void unit::heal(double amount) {
    hp = std::min(hp + amount, hp_max());
}

void unit::request_totals() {
    // The larger value wins, so a pending level refresh, which includes the totals, is not lost.
    unit_ability_other_ = std::max(unit_ability_other_, refresh::totals);
}

void unit::serve_refresh() {
    if (unit_ability_other_ == refresh::totals) update_totals();
    if (unit_ability_other_ == refresh::level) update_level_stats();
    unit_ability_other_ = refresh::none;
}

void unit::update_totals() {
    total = total_of(unit_up, unit_equip, unit_buff);
    // A lowered maximum cuts the hit points, say from 120 to 100, and raising it again doesn't
    // give them back.
    hp = std::min(hp, hp_max());
}

void unit::update_level_stats() {
    unit_up = system_ability(row, kind, unit_lv, ab_bonus);
    update_totals();
    hp = hp_max();
}

void unit::show_healing() {
    // Compares with the step before, so changes in between show as one net rise, and a refill by
    // serve_refresh shows a step late.
    if (hp > hp_past_) create_point_text(*this, point_form::heal, hp - hp_past_);
    hp_past_ = hp;
}

void unit::keep_passive() {
    create_buff(*this, buff_kind{row.passive}, passive_seconds, row.passive_var);
}

// Motion

void unit::keep_on_screen() {
    const double last_screen = game().room_area().right - screen_size.x;
    // The left limit on the screen-wide page that holds x, so in a wider room a unit stays on its
    // own page. Positions outside the room count as its first or last page.
    const double left = std::clamp(std::floor(x / screen_size.x) * screen_size.x, 0.0, last_screen) + origin().x;
    x = std::clamp(x, left, left + screen_size.x - size().x);
}

double unit::floor_gap() const {
    return row.floor_gap;
}

void unit::stand_on_floor() {
    // A sprite 45 high with a gap of 10 puts y at 23 + 10 = 33 above the floor.
    y = floor_y - std::ceil(size().y / 2) - floor_gap();
}

bool unit::within(double gap, const unit& other) const {
    // The gap is added to both origins: with 16 and 24, a gap of 20 allows positions 60 apart.
    // Height counts in the distance too.
    return distance(position(), other.position()) <= gap + origin().x + other.origin().x;
}

void unit::approach(const unit& enemy) {
    if (!within(row.dis_min, enemy)) {
        move_type = motion::running;
        return step_toward(enemy.position(), pspeed);
    }
    direction = enemy.x < x ? 180 : 0;
    if (move_type == motion::running) move_type = motion::standing;
}

void unit::wander() {
    auto& random = game().random;
    if (move_type == motion::running) {
        x += heading(direction).x * pspeed;
    } else if (move_type == motion::idle) {
        move_type = random.between(0, 10) < 7 ? motion::running : motion::standing;
        if (move_type == motion::running) direction = random.one_of({0, 180});
    }
    // This limit is drawn anew each frame as well. Once it is reached the unit falls idle, and the
    // next call picks between running and standing again.
    const int patience = move_type == motion::running ? random.between(80, 95) : random.between(30, 60);
    if (wander_frames_++ < patience) return;
    move_type = motion::idle;
    wander_frames_ = 0;
}

// Attacks

double unit::carried_attack(side bonus_of) const {
    const double percent = bonus_of == side::pets ? game().state.owned_costumes() : game().system().zone_penalty;
    // A percentage of 8 turns 50 damage into 54.
    return rounded(total[stat::dmg] * (100 + percent) / 100);
}

double unit::unit_push() const {
    return move_att_type_ ? push_by_slot[slot_of(*move_att_type_)] : 0;
}

void unit::start_attack(motion attack) {
    const bool quick = attack == motion::normal_attack && std::ranges::count(slow_strikers, num) == 0;
    move_type = attack;
    image_speed = quick ? 0.2 : 0.15;
    image_index = 0;
    attacking_ = true;
    // The alarm calls release_attack, which needs move_att_type_ to be set; on_end_step does that
    // before it comes here.
    release_.set(1);
}

void unit::release_attack() {
    launch_attack(*this, row.attacks[slot_of(*move_att_type_)].kind, unit_push());
}

// Drawing

unit::pictures unit::species_pictures() const {
    return {row.spr_stop, row.spr_run, row.spr_att1, row.spr_att2, row.spr_speed};
}

void unit::show_as(const pictures& set) {
    spr_move_ = set;
    sprite = set.run;
}

spr unit::shown_sprite() const {
    switch (move_type) {
    case motion::running: return spr_move_.run;
    case motion::normal_attack: return spr_move_.attack;
    case motion::skill1:
    case motion::skill2: return spr_move_.skill;
    default: return spr_move_.stop;
    }
}

void unit::draw_body(canvas& screen) const {
    // The shadow keeps to the floor line even under a floating unit and is stretched to the unit's
    // width.
    screen.sprite(spr::unit_shadow, {x, floor_y}, {.scale = {size().x / info(spr::unit_shadow).size.x, 1}});
    screen.sprite(shown_sprite(), position(), {.frame = image_index, .scale = {static_cast<double>(unit_dir), 1}});
}

void unit::draw_gauge(canvas& screen, double lift) const {
    const auto [filling, paint] = gauge();
    const point full = info(spr::hp_stick).size;
    const double top = y - origin().y - lift;
    const point corner{x - full.x / 2, top - bar_rise};
    // A unit has no maximum before its first step.
    const double share = hp_max() > 0 ? hp / hp_max() : 1;
    screen.sprite(spr::hp_stick, corner);
    // The filling is cut, not squeezed: 30 of 120 hit points show its left quarter.
    screen.sprite_part(spr::hp_stick, static_cast<int>(filling), rect::at({}, {full.x * share, full.y}), corner);
    screen.text({x + label_shift, top - label_rise}, label(), centred(font_spr_base, paint));
}

void unit::draw_buff_icons(canvas& screen, double lift) const {
    for (const auto& icon : buffs.row()) {
        screen.sprite(icon->sprite, icon->position() - point{0, lift}, {.frame = icon->image_index});
    }
}

} // namespace dornwick
