/*
 * Hands out a random gift on a tap and then locks the button. The wait is kept in system(), not in
 * the button: on_tap refuses while it is above zero and restarts it with each gift, and draw shows
 * the lock and the clock until it is zero.
 */
#include "activities/village/reward.h"

#include "core/controller.h"
#include "core/fonts.h"
#include "core/game.h"
#include "items/drop_item.h"

namespace dornwick {

namespace {

// Running totals up to 100: exp_ticket_2 covers 83.5 to 84.5, a chance of 1 in 100, and key_epic
// the last 0.5.
constexpr auto gifts = std::to_array<weighted<grant>>({
    {30.0, {item::gold, 500}},
    {50.0, {item::gold, 1000}},
    {63.5, {item::gold, 2000}},
    {68.5, {item::gold, 5000}},
    {78.5, {item::small_exp_potion}},
    {83.5, {item::exp_ticket_1}},
    {84.5, {item::exp_ticket_2}},
    {94.5, {item::key_normal}},
    {99.5, {item::key_rare}},
    {100.0, {item::key_epic}},
});

} // namespace

grant reward_for(double draw) {
    return pick(gifts, draw);
}

reward::reward() {
    sprite = spr::reward;
    depth = -770;
}

void reward::on_tap() {
    if (game().popup_open()) return;
    auto& wait = game().system().reward_replay_delay;
    if (wait > 0) return game().play(sound::click);
    wait = seconds_per_reward;
    create_item(*this, reward_for(game().random.percent()));
    game().play(sound::item_drop);
}

void reward::draw(canvas& screen) const {
    const int wait = game().system().reward_replay_delay;
    if (wait == 0) return draw_self(screen);
    screen.sprite(spr::reward_lock, position());
    screen.text({x + 1, y + 10}, clock_text(wait), centred(font_maker_ext_kov_clock_boss, black));
}

} // namespace dornwick
