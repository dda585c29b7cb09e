/*
 * Carries out the use of an item by its kind: equipment opens the upgrade panel, an egg hatches,
 * and a consumable goes through consume. That one tries the pet mixes first and then looks the
 * item up in the uses table, whose row names an effect, its cost, a sound and when to save. The
 * effect runs first and returns false when its needs aren't met; then nothing is spent, saved or
 * played.
 */
#include "items/uses/use_item.h"

#include "core/game.h"
#include "core/tables.h"
#include "engine/calendar.h"
#include "engine/rows.h"
#include "items/drop_item.h"
#include "items/get_item.h"
#include "items/grades.h"
#include "items/item_upgrade_system.h"
#include "items/stones.h"
#include "items/uses/pet_mixes.h"
#include "items/uses/surprises.h"
#include "units/experience.h"
#include "units/unit_pet.h"

#include <algorithm>

namespace dornwick {

namespace {

constexpr double hatching_quest = 6;

// The effects of consumables. Each tells whether its needs were met.

template <int Before, int After>
bool evolve(get_item& used) {
    auto* piece = find_item(used.game(), item::equipment(Before));
    if (!piece) return false;
    // create_item is given the old piece, so that one is destroyed only afterwards.
    create_item(*piece, {item::equipment(After)});
    piece->destroy();
    return true;
}

bool grade_the_ungraded(get_item& used) {
    auto& game = used.game();
    for (auto& pet : game.all<unit_pet>()) {
        // Pets are tested on the whole bonus, pieces below on the grade alone; a piece without a
        // grade keeps its points when it gets one.
        if (pet.ab_bonus != bonus{}) continue;
        pet.ab_bonus = roll_ab_bonus(game.random, pet.row);
        pet.request_level_stats();
    }
    for (auto& piece : game.all<get_item>()) {
        if (!piece.is_equipment() || piece.ab_bonus.grade() != grade::none) continue;
        piece.ab_bonus = bonus::of(grade_for(game.random.percent()), piece.ab_bonus.points);
    }
    return true;
}

bool mend_costumes(get_item& used) {
    std::ranges::replace(used.game().state.costume_list, '2', '1');
    return true;
}

bool reset_attendance(get_item& used) {
    auto& state = used.game().state;
    state.attendance_day = state.date ? add_days(*state.date, -1) : 0;
    return true;
}

// Prolongs a boost of its own strength, replaces a weaker one and yields to a stronger one.
bool boost(double& rate, whole& keep_time, whole seconds) {
    constexpr double doubled = 2;
    // A stronger boost counts only while its time runs; once that is 0, its leftover rate is no
    // obstacle.
    if (keep_time != 0 && rate > doubled + tolerance) return false;
    // Rate 2 with 100 seconds left and 300 new gives 400; a weaker rate loses its rest and gets
    // 300.
    keep_time = about(rate, doubled) ? keep_time + seconds : seconds;
    rate = doubled;
    return true;
}

template <whole Seconds>
bool boost_exp(get_item& used) {
    return boost(used.game().state.exp_rate, used.game().state.exp_rate_keep_time, Seconds);
}

template <whole Seconds>
bool boost_drops(get_item& used) {
    return boost(used.game().state.drop_rate, used.game().state.drop_rate_keep_time, Seconds);
}

template <whole Total>
bool give_exp(get_item& used) {
    share_experience(used.game(), Total);
    return true;
}

template <whole Amount>
bool give_gold(get_item& used) {
    create_item(used, {item::gold, Amount});
    return true;
}

bool give_treat(get_item& used) {
    // Both run, since give_gold returns true in every case. A false from give_exp would leave the
    // gold given and the treat unspent, so it must not fail either.
    return give_gold<200>(used) && give_exp<500>(used);
}

template <auto Purse>
bool bank_points(get_item& used) {
    auto& purse = used.game().state.*Purse;
    // The whole stack is credited at once, which is why the table lets these items cost the stack;
    // at a cost of one, the rest could be credited again.
    purse += static_cast<std::remove_reference_t<decltype(purse)>>(used.item_num);
    return true;
}

// The content function is a template argument, so each box becomes an effect function of its own
// that fits the table's plain pointer.
template <item_id (*Content)(double draw)>
bool open_box(get_item& used) {
    create_item(used, {Content(used.game().random.percent())});
    return true;
}

bool open_package(get_item& used) {
    for (const grant& goods : special_package_contents) create_item(used, goods);
    return true;
}

bool arm(get_item& used) {
    // Only arms or disarms; apply_armed_stones spends the stone later, so the table must not
    // charge for it.
    toggle_stone(used);
    return true;
}

bool plant(get_item& used) {
    auto& game = used.game();
    return game.seams.plant_crop(game, crop_from(used.num, game.random.percent()));
}

// Tickets take over where the expansions for gold end.
template <int game_state::*Capacity, int From, int Most>
bool expand(get_item& used) {
    int& capacity = used.game().state.*Capacity;
    // The item box grows from 50 to 80: a ticket is refused at 49, turns 79 into 80 and is refused
    // at 80.
    if (capacity < From || capacity >= Most) return false;
    ++capacity;
    return true;
}

bool choose_bait(get_item& used) {
    used.game().state.fishing_consume_num = used.num;
    return true;
}

bool coax_out_fish(get_item& used) {
    // The egg is spent whether a fish comes or not, as the effect reports true both times.
    if (used.game().random.chance(10)) create_unit_pet(used.game(), species::fishing_monster, used.position());
    return true;
}

// The cost one takes a single item from the stack, while stack destroys the item with all it
// holds.
enum class takes : std::uint8_t { nothing, one, stack };
enum class saved : std::uint8_t { later, at_once };

struct use {
    item_id id;
    bool (*effect)(get_item&);
    takes cost;
    std::optional<sound> heard{};
    saved when = saved::later;
};

constexpr auto uses = std::to_array<use>({
    {item::evolution_stone(2), evolve<42, 78>, takes::nothing},
    {item::evolution_stone(3), evolve<78, 79>, takes::nothing},
    {item::evolution_stone(4), evolve<78, 80>, takes::nothing},
    {item::evolution_stone(5), evolve<78, 81>, takes::nothing},
    {item::evolution_stone(6), evolve<78, 82>, takes::nothing},
    {item::grading_lens, grade_the_ungraded, takes::nothing, sound::eat, saved::at_once},
    {item::costume_mender, mend_costumes, takes::stack, sound::eat},
    {item::attendance_reset, reset_attendance, takes::one, sound::eat},

    {item::small_exp_potion, boost_exp<300>, takes::one, sound::eat},
    {item::exp_potion, boost_exp<108000>, takes::one, sound::eat},
    {item::drop_potion, boost_drops<108000>, takes::one, sound::eat},
    {item::exp_ticket_1, give_exp<777>, takes::one, sound::eat},
    {item::exp_ticket_2, give_exp<21830>, takes::one, sound::eat},
    {item::exp_ticket_3, give_exp<444420>, takes::one, sound::eat},
    {item::exp_ticket_4, give_exp<2281020>, takes::one, sound::eat},
    {item::event_coin, give_gold<365>, takes::one, sound::eat},
    {item::treat, give_treat, takes::one, sound::eat},
    {item::skill_point, bank_points<&game_state::skill_point>, takes::stack, sound::eat},
    {item::memory_point, bank_points<&game_state::memory_point>, takes::stack, sound::eat},
    {item::soul_point, bank_points<&game_state::soul_point>, takes::stack, sound::eat},

    {item::lucky_box, open_box<lucky_box_content>, takes::one, sound::eat, saved::at_once},
    {item::gift_box, open_box<gift_box_content>, takes::one, sound::eat, saved::at_once},
    {item::special_package, open_package, takes::one, sound::eat, saved::at_once},
    {item::seed_1, plant, takes::one, sound::eat, saved::at_once},
    {item::seed_2, plant, takes::one, sound::eat, saved::at_once},
    {item::seed_3, plant, takes::one, sound::eat, saved::at_once},
    {item::item_box_ticket, expand<&game_state::item_box_max_number, 50, 80>, takes::one, sound::eat},
    {item::friend_box_ticket, expand<&game_state::friend_box_max_number, 30, 60>, takes::one, sound::eat},

    {item::magic_grade_stone, arm, takes::nothing, sound::click},
    {item::option_stone, arm, takes::nothing, sound::click},
    {item::fine_option_stone, arm, takes::nothing, sound::click},
    {item::rare_grade_stone, arm, takes::nothing},
    {item::legend_grade_stone, arm, takes::nothing},
    {item::plain_grade_stone, arm, takes::nothing},

    {item::bait(1), choose_bait, takes::nothing, sound::click},
    {item::bait(2), choose_bait, takes::nothing, sound::click},
    {item::bait(3), choose_bait, takes::nothing, sound::click},
    {item::bait(4), choose_bait, takes::nothing, sound::click},
    {item::bait(5), choose_bait, takes::nothing, sound::click},
    {item::fishy_egg, coax_out_fish, takes::one, sound::click},
});

void consume(get_item& used) {
    auto& game = used.game();
    // A core whose pets are lacking falls through to the table, where it has no row, and is kept.
    if (mix_pets_with(game, used.num)) return used.take();
    const auto* rule = find_row(uses, &use::id, used.num);
    if (!rule || !rule->effect(used)) return;
    // Spent after the effect, which still reads the item's count and place, and before the save,
    // so that the save holds both gain and cost.
    if (rule->cost == takes::one) used.take();
    if (rule->cost == takes::stack) used.destroy();
    if (rule->when == saved::at_once) game.save_system();
    if (rule->heard) game.play(*rule->heard);
}

void hatch(get_item& egg) {
    auto& game = egg.game();
    egg.take();
    create_unit_pet(game, game.tables.table_item[egg.num].hatch, egg.position());
    game.state.complete_quest(hatching_quest);
    // Saved last, so that the spent egg, the pet and the quest are kept together.
    game.save_system();
}

void open_upgrade_panel(game& game) {
    // Works only on the lower screen, and a second use doesn't open a second panel.
    if (game.on_lower_screen()) game.create_unless_exists<item_upgrade_system>({483, 206});
}

} // namespace

void use_item(get_item& used) {
    switch (used.type_num) {
    case item_kind::equipment: return open_upgrade_panel(used.game());
    case item_kind::egg: return hatch(used);
    case item_kind::consumable: return consume(used);
    default: return;
    }
}

} // namespace dornwick
