/*
 * Steers the home icon, the experience bar and a single delayed errand. A tap goes from another
 * page of the village back to the field, or from a waiting room to the village by a fade.
 * run_later() stores the errand and sets the alarm, and run_errand() acts on it when the alarm is
 * due.
 */
#include "frame/system.h"

#include "core/game.h"
#include "engine/canvas.h"
#include "frame/top_bar/real_time_info.h"
#include "persistence/save.h"
#include "units/unit_pet.h"

namespace dornwick {

namespace {

void draw_experience_bar(canvas& screen, const game& game) {
    const point corner{game.view.x, 178};
    const point size = info(spr::exp_bar).size;
    screen.sprite_part(spr::exp_bar, 0, rect::at({}, size), corner);
    const auto* shown = game.first<real_time_info>();
    // A needed amount of 0 leaves just the ground of the bar and keeps the division below from
    // dividing by zero. With 30 of 120 gained, a quarter of the picture's width is drawn.
    if (!shown || shown->change_mix_exp == 0) return;
    screen.sprite_part(spr::exp_bar, 2, {0, 0, size.x * shown->change_exp / shown->change_mix_exp, size.y}, corner);
}

} // namespace

system::system() {
    sprite = spr::ctrl;
    depth = -930;
}

bool system::leads_home() const {
    return game().in_village() || is_waiting_room(game().room());
}

void system::on_tap() {
    if (!leads_home() || game().on_lower_screen() || game().busy()) return;
    if (game().in_village()) {
        for (auto& pet : game().all<unit_pet>()) pet.x = screen_size.x / 2;
        game().view.x = page::field;
    } else {
        game().room_goto_fade(room_id::village);
    }
    game().play(sound::home_move);
    game().state.complete_quest(1.5);
}

void system::on_step() {
    move_to({game().view.x + 290, 157});
    controller::on_step();
}

void system::draw(canvas& screen) const {
    if (leads_home()) draw_self(screen);
    if (game().room() != room_id::start) draw_experience_bar(screen, game());
}

void system::run_later(errand confirmed) {
    const auto* saver = game().first<save>();
    // Counts from 150 to just under data_save_time - 30 give the short wait of 10; any other
    // count, or no save actor at all, gives 150.
    const bool between_saves =
        saver && saver->data_save_delay >= 150 && saver->data_save_delay < save::data_save_time - 30;
    errand_ = confirmed;
    errand_due_.set(between_saves ? 10 : 150);
}

void system::run_errand() {
    switch (errand_) {
    case errand::quit: return game().end_game();
    case errand::board_page: return game().open_page(game().settings.board_page);
    case errand::board_events: game().play(sound::click); return game().open_page(game().settings.board_events_page);
    }
}

} // namespace dornwick
