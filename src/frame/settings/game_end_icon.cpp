/*
 * Asks through the quit message whether to leave the game, for a tap and the Back key alike, and
 * ignores both while the game is busy.
 */
#include "frame/settings/game_end_icon.h"

#include "core/game.h"

namespace dornwick {

game_end_icon::game_end_icon() {
    sprite = spr::game_end_icon;
    depth = -770;
}

void game_end_icon::on_tap() {
    if (game().busy()) return;
    game().play(sound::click);
    game().m_s(message::quit, game().texts.topic("back_save"));
}

void game_end_icon::on_key(key pressed) {
    if (pressed == key::back) on_tap();
}

} // namespace dornwick
