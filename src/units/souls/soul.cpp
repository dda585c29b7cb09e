/*
 * Moves a soul around one pet and tries about once a second to give that pet a buff. on_step
 * chooses the pet and turns the soul on its circle, while the alarm set in on_create calls
 * roll_buff, which uses the pet chosen last. The souls table ties each kind to its picture, buff
 * and strength, and power_of turns a level into numbers.
 */
#include "units/souls/soul.h"

#include "core/game.h"
#include "engine/rows.h"
#include "units/buffs/buff.h"
#include "units/unit.h"
#include "units/unit_mob.h"

#include <algorithm>

namespace dornwick {

namespace {

constexpr double orbit_radius = 20;
constexpr double degrees_per_frame = 4;

struct soul_row {
    soul_kind kind;
    spr picture;
    buff_kind buff;
    double value_per_level;
};

constexpr auto souls = std::to_array<soul_row>({
    {soul_kind::healing, spr::soul2, buff_kind::soul_heal, 0.0005},
    {soul_kind::defence, spr::soul4, buff_kind::soul_defence, 0.005},
    {soul_kind::attack, spr::soul5, buff_kind::soul_attack, 0.005},
    {soul_kind::skill, spr::soul6, buff_kind::soul_skill, 0.5},
});

const soul_row& row_of(soul_kind kind) {
    // The pointer is not checked, so every soul_kind needs a row in souls.
    return *find_row(souls, &soul_row::kind, kind);
}

} // namespace

std::string name_of(soul_kind kind) {
    return "soul" + std::to_string(static_cast<int>(kind));
}

std::optional<soul_kind> soul_kind_named(std::string_view name) {
    for (const auto& row : souls) {
        if (name_of(row.kind) == name) return row.kind;
    }
    return std::nullopt;
}

soul_power power_of(soul_kind kind, int level) {
    if (level < 1 || level > parent_soul::soul_lv_max) return {};
    // Both branches meet at 50 percent: level 9 gives 10 + 5 * 8 = 50, level 10 gives 52.5 and
    // level 20 gives 77.5. The duration runs from 3 seconds at level 1 to 8.7 at level 20.
    return {.chance = level <= 9 ? 10 + 5 * (level - 1) : 50 + 2.5 * (level - 9),
            .seconds = (30 + 3 * (level - 1)) / 10.0,
            .value = row_of(kind).value_per_level * level};
}

parent_soul::parent_soul(soul_kind kind, int level) : kind(kind), soul_lv(level) {
    sprite = row_of(kind).picture;
    image_speed = 0.25;
    depth = -830;
    persistent = true;
}

void parent_soul::on_create() {
    count_costumes();
    roll_.set(frames_per_second);
}

void parent_soul::count_costumes() {
    // Three owned costumes give 1.5 seconds. The value is kept until the next call, so a costume
    // bought later needs a new count.
    costume_var_ = static_cast<double>(std::ranges::count(game().state.costume_list, '1')) / 2;
}

void parent_soul::on_step() {
    choose_pet();
    visible = static_cast<bool>(in_name_);
    if (!in_name_) return;
    deg_ = normal_angle(deg_ + degrees_per_frame);
    move_to(in_name_->position() + heading(deg_) * orbit_radius);
}

// While nobody is hurt it stays with the pet that it has.
void parent_soul::choose_pet() {
    const auto pets = units_of(game(), side::pets);
    unit* chosen = most_hurt(pets);
    if (!chosen && !in_name_) chosen = pets.first();
    if (chosen) in_name_ = *chosen;
}

void parent_soul::roll_buff() {
    // Set again before the early return, or one moment without a pet or a monster would end the
    // rolls for good.
    roll_.set(frames_per_second);
    if (!in_name_ || !game().exists<unit_mob>()) return;
    const soul_power power = power_of(kind, soul_lv);
    if (game().random.chance(power.chance)) {
        create_buff(*in_name_, row_of(kind).buff, power.seconds + costume_var_, power.value);
    }
}

} // namespace dornwick
