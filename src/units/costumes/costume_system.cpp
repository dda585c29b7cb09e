/*
 * Sells costumes and dresses pets by way of a question and its answer. A tapped cell goes to
 * offer(), which picks buying, putting on or taking off by the costume's mark and the chosen pet;
 * ask() remembers the costume and the choice and opens the box. confirm_costume() later leads to
 * confirm(), which acts on what was remembered. Ownership is one character per costume in the
 * saved costume_list, which on_create() must bring to full length before offer() indexes it.
 */
#include "units/costumes/costume_system.h"

#include "core/game.h"
#include "core/price.h"
#include "core/scroll_strip.h"
#include "engine/canvas.h"
#include "units/souls/soul.h"
#include "units/unit_pet.h"

#include <algorithm>
#include <fmt/format.h>

namespace dornwick {

namespace {

constexpr char not_owned = '0';
constexpr char owned = '1';
constexpr char owned_of_old = '2';

// By the costume's number less one.
constexpr auto prices = std::to_array<price>({
    {300, currency::fishing_coin},
    {50'000, currency::gold},
    {250'000, currency::gold},
    {1'000'000, currency::gold},
    {1000, currency::soul_point},
    {20, currency::cash},
    {30, currency::cash},
    {50, currency::cash},
    {50, currency::cash},
    {2000, currency::soul_point},
    {5000, currency::soul_point},
    {50, currency::cash},
    {50, currency::cash},
    {50, currency::cash},
    {50, currency::cash},
    {50, currency::cash},
});
// Also the length that a saved list is filled up to, so a price added at the end makes a costume
// that nobody owns yet.
constexpr int costume_max = prices.size();

// The "4" must go before the resize, or it would stay as the first costume's mark and match
// neither owned nor not_owned. A list of "12" becomes "11" followed by 14 zeros.
void bring_up_to_date(std::string& costume_list) {
    if (costume_list == "4") costume_list.clear(); // what a save without the list loads as
    if (costume_list.size() < prices.size()) costume_list.resize(prices.size(), not_owned);
    std::ranges::replace(costume_list, owned_of_old, owned);
}

std::string price_guide(const game& game, price cost) {
    return fmt::format("{}{}/{}", game.texts.basics(fmt::format("costume1_guide{}", static_cast<int>(cost.paid_in))),
                       to_text(amount_held(game.state, cost.paid_in)), cost.amount);
}

} // namespace

costume_system::costume_system() {
    sprite = spr::costume_target;
    image_speed = 0.25;
}

void costume_system::on_create() {
    bring_up_to_date(game().state.costume_list);
    strip_ = game().create<scroll_x>(position(), card_strip);
    strip_->show(spr::costume_icons, costume_max);
}

void costume_system::on_step() {
    if (const auto cell = strip_->take_tapped_cell()) offer(*cell);
}

void costume_system::on_end_step() {
    if (game().popup_open()) return;
    const auto& finger = game().pointer();
    for (auto& pet : game().all<unit_pet>()) {
        // With no pet chosen, the first one found is taken. A double press on a pet overrides
        // that.
        if (!target_equip || (finger.double_pressed && pet.box().contains(finger.at))) target_equip = pet;
    }
}

void costume_system::draw(canvas& screen) const {
    screen.sprite(spr::costume_back, card_strip.window.corner());
    if (target_equip) screen.sprite(sprite, {target_equip->x, 143}, {.frame = image_index});
}

void costume_system::offer(int costume) {
    if (game().popup_open() || costume > costume_max) return;
    game().play(sound::click);
    const char mark = game().state.costume_list[costume - 1];
    if (mark == not_owned) {
        ask(costume, choice::buy);
    } else if (mark == owned && target_equip) {
        // Any costume that the pet wears counts, not just the tapped one, so a change takes two
        // rounds: off first, then on.
        ask(costume, target_equip->unit_costume() ? choice::take_off : choice::put_on);
    }
}

void costume_system::ask(int costume, choice what) {
    offered_ = costume;
    costume_choice_ = what;
    // The choice's number picks the text, such as costume2 for putting on.
    dialog words = game().texts.topic(fmt::format("costume{}", static_cast<int>(what)));
    words.ims += std::to_string(costume);
    if (what == choice::buy) words.ims2 = price_guide(game(), prices[costume - 1]);
    words.ims_no = game().texts.basics("costume_no");
    game().m_s(message::costume, words);
}

void costume_system::confirm() {
    costume_choice_ == choice::buy ? buy() : dress_chosen_pet();
}

void costume_system::buy() {
    // A failed payment ends it here, with the list untouched.
    if (!pay(game().state, prices[offered_ - 1])) return;
    game().state.costume_list[offered_ - 1] = owned;
    for (auto& soul : game().all<parent_soul>()) soul.count_costumes();
    game().play(sound::click);
}

void costume_system::dress_chosen_pet() {
    // The pet may have gone while the box was open.
    if (!target_equip) return;
    if (costume_choice_ == choice::put_on) {
        // A costume is worn by one pet at a time, so whoever has it on loses it first.
        for (auto& pet : game().all<unit_pet>()) {
            if (pet.unit_costume() == offered_) pet.wear_costume(std::nullopt);
        }
        target_equip->wear_costume(offered_);
        game().state.costume_leader = offered_;
    } else {
        target_equip->wear_costume(std::nullopt);
    }
    game().play(sound::click);
}

void confirm_costume(game& game) {
    if (auto* shop = game.first<costume_system>()) shop->confirm();
}

} // namespace dornwick
