/*
 * Keeps the angler's bait, mode and running combo, and turns each graded strike into coins and
 * combo. Coins and the combo record go into the game state, while the combo itself lives only in
 * this actor. The end step looks up the chosen bait whenever no stack is held. While monsters
 * live, the display and the mode switch give way to the hunting icons, which on_step lays and
 * removes.
 */
#include "activities/fishing/fishing_info.h"

#include "activities/hunting/field.h"
#include "activities/hunting/icon_row.h"
#include "core/fonts.h"
#include "core/game.h"
#include "items/get_item.h"

#include <algorithm>

namespace dornwick {

namespace {
// Surrounds the bait slot that draw_bait paints at 17, 52, so pressing the bait picture switches
// the mode.
constexpr rect mode_switch{7, 42, 28, 63};
} // namespace

fishing_info::fishing_info() {
    sprite = spr::fishing_coin;
    depth = -912;
}

item_id fishing_info::bait() const {
    return fishing_consume_item ? fishing_consume_item->num : item_id{};
}

void fishing_info::on_press(point at) {
    if (monsters_live(game()) || !mode_switch.contains(at)) return;
    monster_mode = !monster_mode;
    game().play(sound::click);
}

void fishing_info::on_step() {
    // Once nudged, the combo number swells and snaps back.
    combo_scale_ = combo_scale_ > 1 && combo_scale_ < 4 ? combo_scale_ + 0.2 : 1;
    if (!monsters_live(game())) return remove_icon_row(game());
    // The presence of hunting_escape counts as the row being laid, which keeps it from being laid
    // anew in every step.
    if (!game().exists<hunting_escape>()) lay_icon_row(game());
}

void fishing_info::on_end_step() {
    const auto chosen = game().state.fishing_consume_num;
    // A held stack is left alone here, even if the chosen number has changed since.
    if (fishing_consume_item || !chosen) return;
    if (auto* stack = find_item(game(), *chosen)) fishing_consume_item = *stack;
}

void fishing_info::score(strike_grade grade) {
    // The nudge lifts the scale above 1, which is what sets on_step going: from 1.1 it grows by
    // 0.2 a step to 4.1 and then drops to 1.
    if (grade >= strike_grade::good) combo_scale_ += 0.1;
    // This coin comes on top of whatever extend_combo pays for the same strike.
    if (grade == strike_grade::perfect) ++game().state.fishing_coin;
    if (grade >= strike_grade::great) return extend_combo();
    // At a combo of 8, two good strikes leave it at 8 and the third falls through to the reset. A
    // poor strike or a miss goes straight there, without being counted.
    if (grade == strike_grade::good && ++fishing_combo_good_out <= 2) return;
    fishing_combo = fishing_combo_good_out = 0;
}

void fishing_info::extend_combo() {
    auto& state = game().state;
    fishing_combo_good_out = 0;
    // The combo is raised before the lookup, so the strike that makes it 10 is the one that pays 3
    // to 6 coins.
    state.fishing_coin += game().random.within(combo_coins(++fishing_combo));
    state.fishing_combo_record = std::max(state.fishing_combo_record, fishing_combo);
}

void fishing_info::draw(canvas& screen) const {
    if (monsters_live(game())) return;
    draw_self(screen);
    screen.text({28, 30}, std::to_string(game().state.fishing_coin), label(font_spr_base));
    draw_bait(screen);
    draw_combo(screen);
}

void fishing_info::draw_bait(canvas& screen) const {
    constexpr point slot{17, 52};
    screen.sprite(spr::fish_consume_item, slot, {.frame = monster_mode ? 1.0 : 0.0});
    if (!fishing_consume_item) return;
    screen.sprite(fishing_consume_item->sprite, slot);
    screen.text({31, 52}, std::to_string(fishing_consume_item->item_num), label(font_spr_base));
}

void fishing_info::draw_combo(canvas& screen) const {
    screen.sprite(spr::fishing_combo, {296, 37});
    screen.text({282, 37.5}, std::to_string(fishing_combo),
                {.font = font_spr_base, .align = align::right, .valign = valign::middle, .scale = combo_scale_});
    screen.sprite(spr::fishing_combo_max, {296, 33}, {.frame = 2});
    screen.text({296, 27}, std::to_string(game().state.fishing_combo_record), centred(font_spr_base));
    // The frame follows the count, which score leaves between 0 and 2.
    screen.sprite(spr::fishing_combo_max, {296, 53}, {.frame = static_cast<double>(fishing_combo_good_out)});
    screen.text({296, 47}, std::to_string(fishing_combo_good_out), centred(font_spr_base));
}

} // namespace dornwick
