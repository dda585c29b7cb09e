/*
 * Lays out and removes the icons along the top of a fight, all at the height row_y. Both layouts
 * begin with the same three icons and differ in what follows, since a basic hunt puts waves and
 * repeat hunting before the auto skill. The escape's tap opens a question, while the fade to the
 * village is started by escape_to_village.
 */
#include "activities/hunting/icon_row.h"

#include "activities/hunting/boost_panel.h"
#include "activities/hunting/repeat_hunting.h"
#include "activities/hunting/waves.h"
#include "activities/hunting/zone_penalty.h"
#include "core/game.h"
#include "units/skill_books/auto_skill_icon.h"

namespace dornwick {

namespace {

constexpr double row_y = 29;

void lay_first_three(game& game) {
    game.create<hunting_escape>({17, row_y});
    game.create<passive_buff_icon>({44, row_y});
    game.create<zone_penalty_icon>({66, row_y});
}

} // namespace

hunting_escape::hunting_escape() {
    sprite = spr::hunting_escape;
    depth = -860;
}

void hunting_escape::on_tap() {
    // A tap while the game is busy is dropped, without even a click.
    if (game().busy()) return;
    game().play(sound::click);
    game().m_s(message::escape, game().texts.topic("escape"));
}

void escape_to_village(game& game) {
    game.room_goto_fade(room_id::village);
    game.play(sound::click);
}

void lay_icon_row(game& game) {
    lay_first_three(game);
    game.create<auto_skill_icon>({88, row_y});
}

// Goes by type and not by place, so the four types that lay_icon_row creates must be listed here
// too.
void remove_icon_row(game& game) {
    game.destroy_all<hunting_escape>();
    game.destroy_all<passive_buff_icon>();
    game.destroy_all<zone_penalty_icon>();
    game.destroy_all<auto_skill_icon>();
}

void lay_basic_hunt_icon_row(game& game) {
    lay_first_three(game);
    game.create<hunting_wave>({95, row_y});
    game.create<hunting_repeat_icon>({123, row_y});
    game.create<auto_skill_icon>({145, row_y});
}

} // namespace dornwick
