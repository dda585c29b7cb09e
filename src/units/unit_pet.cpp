/*
 * Adds to the shared unit what a player's pet needs: growth, equipment, costumes, mixing and being
 * kept as a record. The begin step takes an item held against the pet, the step levels it up, ends
 * it or goes on with an armed mix, and taps show its details, take off its item or offer it for
 * mixing. record() and the create_unit_pet that takes a record are the two ends of one path, from
 * pet to kept data and back.
 */
#include "units/unit_pet.h"

#include "core/game.h"
#include "core/item_info.h"
#include "core/tables.h"
#include "items/get_item.h"
#include "units/attacks/afloat.h"
#include "units/effects.h"
#include "units/experience.h"
#include "units/graves/grave_pet.h"
#include "units/mixing/mixing.h"
#include "units/party.h"
#include "units/pet_info.h"

#include <fmt/format.h>

namespace dornwick {

namespace {

constexpr int double_tap_pause = 15;
constexpr double returned_equipment_y = 70;
constexpr double hidden_y = 2 * screen_size.y;

constexpr std::array<int, element_count> cost_by_element{45, 45, 45, 45, 55, 67, 81, 98};
constexpr std::array boss_pet_cost_by_class{68, 75, 84};
constexpr std::array special_cost_by_class{51, 63, 79};

// While it exists no pet answers a double tap, so that one of them reaches only one pet of a crowd.
class clicked final : public actor {
public:
    clicked() {
        persistent = true;
        over_.set(double_tap_pause);
    }

private:
    void end() { destroy(); }

    alarm over_{this, &clicked::end};
};

} // namespace

int get_point_cost(const species_row& species) {
    const auto by_class = [&](const auto& costs) {
        // Classes count from 1: a boss pet of class 2 costs 75, one outside the list 0.
        return species.class_ >= 1 && species.class_ <= std::ssize(costs) ? costs[species.class_ - 1] : 0;
    };
    if (const auto of = element_of(species.type)) return cost_by_element[static_cast<std::size_t>(*of)];
    if (species.type == species_type::boss_pet) return by_class(boss_pet_cost_by_class);
    if (species.type == species_type::special) return by_class(special_cost_by_class);
    if (species.type != species_type::event) return 0;
    return species.id == species::event_slime ? 51 : species.id == species::fishing_monster ? 57 : 0;
}

unit_pet& create_unit_pet(game& game, species_id num, point at) {
    return game.create<unit_pet>(at, num, game.tables.table_unit[num]);
}

unit_pet& create_unit_pet(game& game, const pet_record& kept, point at) {
    unit_pet& pet = create_unit_pet(game, kept.num, at);
    // These replace what creation gave, the rolled grade included, before the first step works out
    // the stats from them and fills the hit points.
    pet.unit_lv = within_exp_table(kept.unit_lv);
    pet.unit_exp = kept.unit_exp;
    pet.ab_bonus = kept.ab_bonus;
    pet.wear_costume(kept.unit_costume);
    if (kept.item_equip && kept.item_equip->num > item_id{}) pet.equip(*kept.item_equip);
    return pet;
}

unit_pet::unit_pet(species_id id, const species_row& species) : unit(id, species, side::pets) {
    depth = -820;
    persistent = true;
}

pet_record unit_pet::record() const {
    return {num, unit_lv, unit_exp, ab_bonus, unit_costume_, item_equip};
}

double unit_pet::lv_up() const {
    return exp_value(unit_lv);
}

bool unit_pet::can_grow() const {
    // A species maximum of 30 makes a pet full grown at 30, yet it can go on for lv_bonus_number
    // levels unless lv_max_number stops it first.
    return unit_lv < lv_max_number && unit_lv < row.max_lv + lv_bonus_number;
}

bool unit_pet::full_grown() const {
    return unit_lv >= row.max_lv;
}

int unit_pet::leadership() const {
    return get_point_cost(row);
}

bool unit_pet::is_leader() const {
    return unit_costume_ && unit_costume_ == game().state.costume_leader;
}

double unit_pet::floor_gap() const {
    return game().basic_hunt() && !unit_costume_ ? row.floor_gap : 0;
}

void unit_pet::stand_on_floor() {
    if (party_hidden(game())) {
        // Parked two screen heights down. unit::on_step calls this each step, so the pet comes
        // back when the party is no longer hidden.
        y = hidden_y;
    } else {
        unit::stand_on_floor();
    }
}

void unit_pet::wear_costume(std::optional<int> costume) {
    unit_costume_ = costume;
    const auto picture = [&](std::string_view stem) {
        // Costume 3 looks for spr_costume_run3. Without a run picture the species' own pictures
        // are shown, though the costume is still worn and recorded.
        return costume ? find_sprite(fmt::format("spr_costume_{}{}", stem, *costume)) : no_sprite;
    };
    const pictures dressed{picture("stop"), picture("run"), picture("att_a_"), picture("att_a_"), 0.2};
    show_as(dressed.run == no_sprite ? species_pictures() : dressed);
    stand_on_floor();
}

void unit_pet::equip(const item_record& piece) {
    // Overwrites an old piece without giving it back, so a pet that wears one needs release_equip
    // first. The speed starts from the row's, so bonuses don't pile up.
    item_equip = piece;
    unit_equip = item_upgrade(game().tables, piece);
    pspeed = row.speed + item_speed(piece);
    request_totals();
}

void unit_pet::release_equip() {
    if (!item_equip) return;
    game().create<get_item>({x, returned_equipment_y}, *item_equip);
    item_equip.reset();
    unit_equip = {};
    pspeed = row.speed;
    request_totals();
}

void unit_pet::leave_party() {
    // The item is handed back while the pet still exists to place it. Clearing clicked below lets
    // another pet answer a double tap at once.
    release_equip();
    destroy();
    game().destroy_all<clicked>();
}

void unit_pet::on_begin_step() {
    unit::on_begin_step();
    if (!game().in_village()) mix = mix_state::none;
    if (game().pointer().held && !item_equip && mix == mix_state::none) take_offered_equipment();
}

void unit_pet::take_offered_equipment() {
    get_item* offered = game().all<get_item>().find(
        [&](const get_item& item) { return item.is_equipment() && item.shown() && item.box().contains(position()); });
    if (!offered) return;
    equip(offered->record());
    offered->take();
}

void unit_pet::on_step() {
    unit::on_step();
    // Comes before the death check: a new level fills the hit points, so a pet that grows on this
    // step survives a fatal blow. It gains one level a step at most.
    if (unit_exp >= lv_up() && can_grow()) level_up();
    if (hp <= 0) return die();
    if (mix == mix_state::armed) seek_mix(*this);
}

void unit_pet::level_up() {
    // Asked before the new picture is made, so pets that grow together make one sound.
    if (!game().exists<lv_up_image>()) game().play(sound::lv_up);
    // Apart from the numbers afloat, but over the pictures of the levels just before it, which it hides.
    const point born{x, y - 0.6 * origin().y};
    game().create<lv_up_image>(born + spread_afloat(game(), rect::around(born, info(spr::lv_up_image).size), true));
    // Subtracted before the level rises, because lv_up() reads the level: 130 gathered with 100
    // needed leaves 30.
    unit_exp -= lv_up();
    ++unit_lv;
    update_level_stats();
}

void unit_pet::die() {
    hp = 0;
    game().create<dead>(position(), depth);
    // The record still holds the item, so it goes to the grave and isn't handed back here.
    game().create<grave_pet>(position(), record());
    destroy();
}

void unit_pet::on_tap() {
    if (game().popup_open()) return;
    unit::on_tap();
    if (!mix_delay_.running()) mix = mix_state::none;
    show_info(game(), game().view.x,
              fmt::format("{} Lv{}/ MaxLv{}/ Cost{}{}", pet_title(row, ab_bonus), unit_lv, row.max_lv, leadership(),
                          pet_skills(game(), num)));
}

void unit_pet::on_double_tap() {
    if (game().popup_open() || game().exists<clicked>()) return;
    game().create<clicked>();
    if (!game().in_village()) return;
    if (!item_equip || game().view.x != page::items) return offer_for_mixing();
    release_equip();
    game().state.complete_quest(10);
}

void unit_pet::offer_for_mixing() {
    // A full-grown pet that can't be armed is left as it was; a younger one only has its label
    // show the level that mixing asks for.
    if (full_grown() && !can_be_armed(*this)) return;
    mix = full_grown() ? mix_state::armed : mix_state::too_young;
    mix_delay_.set(double_tap_pause);
    if (mix == mix_state::armed) game().create<mix_active_effect>(position(), *this);
}

std::string unit_pet::label() const {
    if (mix == mix_state::too_young) return fmt::format("mix.lv={}", row.max_lv);
    // A blank row has a maximum of 0, which every level reaches, so the second test keeps the
    // crown off it.
    return fmt::format("{}lv{}", full_grown() && row.max_lv != 0 ? "A" : "", unit_lv); // the font's "A" is a crown
}

bool unit_pet::drawn() const {
    return visible && !party_hidden(game());
}

unit::gauge_look unit_pet::gauge() const {
    return {is_leader() ? bar::leader : bar::pet, white};
}

void unit_pet::draw(canvas& screen) const {
    if (drawn()) draw_body(screen);
}

} // namespace dornwick
