/*
 * Counts taps on one small area and asks for a text once there are enough. An answer that equals
 * one of the codes in the settings runs the grant at the same index. The grants write straight to
 * the game state and the pets on hand, and create further items and pets from this object, so it
 * must be on the page while they run.
 */
#include "items/shop/developer.h"

#include "core/game.h"
#include "core/tables.h"
#include "items/drop_item.h"
#include "units/unit_pet.h"

namespace dornwick {

namespace {

constexpr point tap_area{32, 32};
constexpr int taps_to_ask = 31;
// Each tap on the area restarts this pause. When it runs out, the count falls back to 0.
constexpr int longest_pause = 210;

// So many of every id from the first to the last.
void give_run(actor& entry, item_id first, item_id last, whole count = 1) {
    // Both ends are included and each id between them is given, whatever it stands for, so a new
    // id placed inside a run is given too.
    for (int id = static_cast<int>(first); id <= static_cast<int>(last); ++id) create_item(entry, {item_id{id}, count});
}

void give_equipment(actor& entry, std::initializer_list<int> numbers) {
    for (const int number : numbers) create_item(entry, {item::equipment(number)});
}

void give_pets(actor& entry, species_id first, species_id last) {
    for (int id = static_cast<int>(first); id <= static_cast<int>(last); ++id) {
        create_unit_pet(entry.game(), species_id{id}, entry.position());
    }
}

void grant_riches(actor& entry) {
    auto& state = entry.game().state;
    state.gold += 1'000'000'000;
    state.cash += 300;
    state.leadership_total_max += 210;
    state.fishing_exp = 335'000;
    state.fishing_coin = 999;
    // Only the pets already there gain experience. Those created further down come too late for
    // it.
    for (auto& pet : entry.game().all<unit_pet>()) pet.unit_exp += 200'000'000;
    give_equipment(entry, {11, 15, 18, 27});
    give_pets(entry, species::boss_pet(1), species::boss_pet(6));
    give_run(entry, item::ascension_core(element::fire), item::ascension_core(element::wind), 5);
    give_pets(entry, species::ascended(element::fire), species::ascended(element::wind));
    create_unit_pet(entry.game(), species::boss_gold(1), entry.position());
    give_equipment(entry, {42, 78, 79, 80, 81, 82});
    create_item(entry, {item::egg_piece(element::fire), 1000});
    // Runs from class 1 of the first element to class 10 of the last, which needs the egg ids to
    // be ordered by element and then by class.
    give_run(entry, item::egg(element::fire, 1), item::egg(element::fairy, 10));
    create_item(entry, {item::strengthen_stone, 100});
}

void grant_test_tools(actor& entry) {
    auto& game = entry.game();
    // This also opens the third starter package in the shop, which asks for a sum of 40 over the
    // first four entries: 4 times 10.
    game.state.map_open.fill(10);
    game.seams.open_test_tools(game);
    create_item(entry, {item::special_package});
    create_item(entry, {item::attendance_reset});
    give_run(entry, item::seed_1, item::fine_option_stone, 30);
    create_item(entry, {item::legend_grade_stone, 100});
    create_item(entry, {item::gift_box, 500});
    create_item(entry, {item::event_coin, 500});
    give_run(entry, item::material(11), item::red_stone_fragment, 100);
}

void grant_mixing_kit(actor& entry) {
    give_run(entry, item::boss_core(1), item::evolution_stone(5));
    give_run(entry, item::material(2), item::dark_shard, 100);
    give_run(entry, item::small_exp_potion, item::drop_potion, 50);
    give_equipment(entry, {63, 63, 63, 63});
    give_pets(entry, species::first_special, species::numbered(90));
    create_item(entry, {item::special_egg, 10});
    auto& state = entry.game().state;
    state.leadership_total_max += 1000;
    state.friend_max_number = 7;
    state.friend_box_max_number = state.item_box_max_number = state.egg_box_max_number = 100;
    // Cash and gold are set, not added to. Used after grant_riches(), this brings the gold down to
    // 100,000, while the points below are added.
    state.cash = 999;
    state.gold = 100'000;
    state.skill_point += 50'000;
    state.memory_point += 50'000;
}

void grant_full_growth(actor& entry) {
    give_equipment(entry, {67, 68, 69, 70, 71});
    // Each pet goes to the top level of its own row, so pets of different species can end at
    // different levels.
    for (auto& pet : entry.game().all<unit_pet>()) pet.unit_lv = pet.row.max_lv;
    entry.game().state.boss_replay_delay = 0;
}

// In the order of settings::developer_codes.
constexpr std::array grants{grant_riches, grant_test_tools, grant_mixing_kit, grant_full_growth};

} // namespace

void developer::on_press(point at) {
    if (!rect::around(position(), tap_area).contains(at)) return;
    pause_.set(longest_pause);
    // The count rises even while a popup is open. Asking doesn't reset it, so after the 31st tap
    // each further one can ask again until the pause runs out.
    if (++developer_touch_ < taps_to_ask || game().popup_open() || !game().can_ask_text()) return;
    asked_ = game().ask_text("쿠폰번호를 입력하세요");
}

// A cancelled prompt answers with the empty text, which must not match a code that was left empty.
void developer::on_prompt(request_id prompt, const std::string& typed) {
    // Only the answer to the latest request counts; before the first one, asked_ is empty and
    // matches no prompt.
    if (prompt != asked_ || typed.empty()) return;
    // The loop doesn't stop at a match, so two equal codes would run both of their grants.
    for (std::size_t code = 0; code < grants.size(); ++code) {
        if (typed == game().settings.developer_codes[code]) grants[code](*this);
    }
}

} // namespace dornwick
