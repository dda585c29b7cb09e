/*
 * Brings a basic hunt's monsters back after every clear for as long as the gold lasts. Each step
 * records the lineup and, once the field is clear, pays and starts the wait, at whose end
 * bring_monsters spawns the same lineup. A tap works out the cost and asks; toggle then checks the
 * gold and turns the waves off.
 */
#include "activities/hunting/repeat_hunting.h"

#include "activities/hunting/basic_hunt.h"
#include "activities/hunting/field.h"
#include "activities/hunting/waves.h"
#include "core/game.h"
#include "core/tables.h"
#include "engine/canvas.h"

namespace dornwick {

namespace {

// Puts a number in place of the text's first placeholder.
void fill_in(std::string& text, whole number) {
    constexpr std::string_view placeholder = "b486b";
    const auto place = text.find(placeholder);
    if (place != std::string::npos) text.replace(place, placeholder.size(), std::to_string(number));
}

// The gold for one run before any discount; only the elements have a price.
std::optional<whole> repeat_cost(species_type monsters, int stage_number) {
    const int stages_before = stage_number - 1;
    // The price doubles with each stage: 1 for stage 1, 512 for stage 10.
    if (is_basic_element(monsters)) return whole{1} << stages_before;
    switch (monsters) {
    case species_type::fear: return 690 + 100 * stages_before;
    case species_type::snow: return 1990 + 200 * stages_before;
    case species_type::sky: return 4990 + 400 * stages_before;
    case species_type::fairy: return 10990 + 800 * stages_before;
    default: return std::nullopt;
    }
}

} // namespace

hunting_repeat_icon::hunting_repeat_icon() {
    sprite = spr::hunting_repeat_icon;
    depth = -860;
    tick_.set(1);
}

void hunting_repeat_icon::on_tap() {
    // Must come before question(), which shows the price. Nothing else sets cost_, so later runs
    // are charged by the cost found at the last tap.
    set_cost();
    if (game().popup_open()) return;
    game().play(sound::click);
    game().m_s(message::hunting_repeat, question());
}

void hunting_repeat_icon::set_cost() {
    if (rematch_.lineup().empty()) return;
    const auto monsters = game().tables.table_unit[rematch_.lineup().front()].type;
    // The first monster's type stands for the whole lineup. A type without a price leaves cost_ as
    // it was.
    cost_ = repeat_cost(monsters, game().first<portal_system_hunt_basics>()->stage_number()).value_or(cost_);
}

dialog hunting_repeat_icon::question() const {
    const std::string topic = hunting_repeat_on ? "hunting_repeat2" : "hunting_repeat";
    const whole discount_left = game().state.hunting_repeat_keep_time;
    dialog words = game().texts.topic(topic);
    words.ims2 = game().texts.basics(topic + (discount_left > 0 ? "_guide1" : "_guide0"));
    // Each call fills the first placeholder still left, so the price has to go in before the
    // remaining discount.
    if (!hunting_repeat_on) fill_in(words.ims2, to_whole(exact_price()));
    fill_in(words.ims2, discount_left);
    return words;
}

void hunting_repeat_icon::toggle() {
    // Turning off always works; turning on needs the gold. The tolerance leaves room for rounding
    // in the product of cost and discount.
    hunting_repeat_on = !hunting_repeat_on && static_cast<double>(game().state.gold) >= exact_price() - tolerance;
    if (!hunting_repeat_on) return;
    for (auto& waves : game().all<hunting_wave>()) {
        // Waves left on would answer the same clear with a spawn of their own.
        waves.wave_on = wave_mode::off;
        waves.wave_number = 0;
    }
}

void hunting_repeat_icon::on_step() {
    rematch_.record(game());
    if (!hunting_repeat_on || !rematch_.ready(game())) return;
    // If the payment fails, no wait begins and the mode stays on, so the next step tries again.
    if (pay(game().state.gold, to_whole(exact_price()))) rematch_.begin_wait();
}

void hunting_repeat_icon::bring_monsters() {
    rematch_.restart_pace();
    // The mode may have been switched off during the wait.
    if (hunting_repeat_on) respawn_field(game(), rematch_.lineup());
}

void hunting_repeat_icon::tick() {
    tick_.set(frames_per_second);
    auto& discount_left = game().state.hunting_repeat_keep_time;
    if (hunting_repeat_on && fight_is_on(game())) spend_second(discount_left);
    // With time left a run costs a fifth: 102.4 instead of 512, before to_whole.
    discount_ = discount_left > 0 ? 0.2 : 1;
}

void hunting_repeat_icon::draw(canvas& screen) const {
    screen.sprite(sprite, position(), {.frame = hunting_repeat_on ? 1.0 : 0.0});
}

void switch_repeat_hunting(game& game) {
    for (auto& repeat : game.all<hunting_repeat_icon>()) repeat.toggle();
    game.play(sound::click);
}

} // namespace dornwick
