/*
 * Leads off the title by one of two buttons, chosen by whether a saved game exists. Continuing
 * loads the game and leaves at once, while the other button first asks through a message.
 * start_new_game() deletes the old save before it leaves.
 */
#include "frame/title/start_buttons.h"

#include "core/game.h"
#include "frame/logo_fades.h"
#include "persistence/load.h"

namespace dornwick {

void game_start::on_room_start() {
    game().state.code_id = game().random.between(whole{100'000'000'000}, whole{999'999'999'999});
}

void start_village_open::on_create() {
    constexpr point place{320, 240};
    if (has_saved_game(game())) {
        target_ = game().create<start_village>(place);
    } else {
        target_ = game().create<new_>(place);
    }
}

// The swing overshoots 1 by far, so that the button is fully shown most of the time.
void start_village_open::on_step() {
    double& alpha = target_->image_alpha;
    alpha += flicker_ ? 0.3 : -0.3;
    // A bound is passed by at most one step of 0.3, so the next step comes back inside and the
    // direction flips once at each end: -0.5 is followed by -0.2.
    if (alpha < -0.3 || alpha > 3.3) flicker_ = !flicker_;
}

void start_village::on_tap() {
    if (game().exists<room_fade_title>() || game().popup_open()) return;
    continue_saved_game(game());
    leave_title(game());
}

void new_::on_tap() {
    if (game().busy()) return;
    game().play(sound::click);
    game().m_s(message::new_game, game().texts.topic("new"));
}

void start_new_game(game& game) {
    delete_saved_game(game);
    leave_title(game);
}

void leave_title(game& game) {
    game.room_goto(room_id::village);
    game.play(sound::click);
}

} // namespace dornwick
