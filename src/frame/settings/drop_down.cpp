/*
 * Drops four entries down from the settings button and takes them away again on the next tap, off
 * the field page or when the board is visited. The handles in entries_ double as the open state,
 * so whatever destroys the entries has to go through close(). Each volume switch writes its gain
 * to the game state, from where apply_volumes() carries it to the audio port.
 */
#include "frame/settings/drop_down.h"

#include "activities/village/help.h"
#include "core/game.h"
#include "frame/settings/sound_ctrl.h"
#include "frame/system.h"

namespace dornwick {

namespace {
constexpr int entry_depth = -880;
}

set_up::set_up() : landmark(name::set_up) {
    sprite = spr::set_up;
    depth = -770;
}

void set_up::on_create() {
    apply_volumes(game());
}

void set_up::on_tap() {
    if (game().popup_open()) return;
    game().play(sound::click);
    if (!entries_.empty()) return close();
    entries_ = {game().create<sound_effect>({x, y + 17}), game().create<sound_background>({x, y + 31}),
                game().create<home_movement>({x, y + 45}), game().create<guide>({x, y + 70})};
}

void set_up::on_step() {
    if (game().view.x != page::field) close();
}

// on_step() calls this again on each step spent off the field page, which does nothing while the
// list is empty. Without clear() the next tap would close instead of open.
void set_up::close() {
    for (const auto& entry : entries_) entry->destroy();
    entries_.clear();
}

volume_switch::volume_switch(spr picture, double game_state::*volume, double gain_when_on)
    : volume_(volume), gain_when_on_(gain_when_on) {
    sprite = picture;
    depth = entry_depth;
}

// Any gain other than the usual one counts as off, so a stored music volume of 0.5 becomes 0.3 at
// the first tap and 0 at the second.
bool volume_switch::is_on() const {
    return about(game().state.*volume_, gain_when_on_);
}

void volume_switch::on_create() {
    image_index = is_on() ? 0 : 1;
}

void volume_switch::on_tap() {
    if (game().popup_open()) return;
    game().play(sound::click);
    game().state.*volume_ = is_on() ? 0 : gain_when_on_;
    image_index = is_on() ? 0 : 1;
    apply_volumes(game());
}

sound_effect::sound_effect() : volume_switch(spr::sound_effect, &game_state::Volume1, 1) {}

sound_background::sound_background() : volume_switch(spr::sound_background, &game_state::Volume2, music_gain) {}

home_movement::home_movement() {
    sprite = spr::home_movement;
    depth = entry_depth;
}

void home_movement::on_tap() {
    if (game().popup_open()) return;
    game().m_s(message::board, game().texts.topic("cafe"));
    game().play(sound::click);
}

guide::guide() : landmark(name::guide) {
    sprite = spr::guide;
    image_speed = 0.05;
    depth = entry_depth;
}

void guide::on_tap() {
    if (game().popup_open()) return;
    game().play(sound::click);
    game().state.complete_quest(2);
    game().create<guide_icon1>();
}

void visit_board(game& game) {
    for (auto& button : game.all<set_up>()) button.close();
    game.first<system>()->run_later(system::errand::board_page);
}

} // namespace dornwick
