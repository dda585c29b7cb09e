/*
 * Brings the recorded monsters back after each clear, under a wave number that rises by one.
 * on_step starts the wait once the field is empty, and its end calls bring_wave, which counts
 * first and then spawns with the new number. Plain waves stop at wave_max, while a replay starts
 * over for a ticket.
 */
#include "activities/hunting/waves.h"

#include "activities/hunting/field.h"
#include "activities/hunting/repeat_hunting.h"
#include "core/fonts.h"
#include "core/game.h"

namespace dornwick {

hunting_wave::hunting_wave() {
    sprite = spr::hunting_wave;
    depth = -860;
}

void hunting_wave::on_tap() {
    if (game().popup_open()) return;
    game().play(sound::click);
    if (wave_on == wave_mode::off) {
        wave_on = wave_mode::waves;
        // Repeat hunting would answer the same clear with its own spawn.
        for (auto& repeat : game().all<hunting_repeat_icon>()) repeat.hunting_repeat_on = false;
    } else if (wave_on == wave_mode::waves && game().state.wave_replay_number > 0) {
        wave_on = wave_mode::replay;
    } else {
        // Reached from replay, and from waves when no ticket is left.
        wave_on = wave_mode::off;
    }
}

void hunting_wave::on_step() {
    rematch_.record(game());
    if (has_next_wave() && rematch_.ready(game())) rematch_.begin_wait();
}

bool hunting_wave::has_next_wave() const {
    return (wave_on == wave_mode::waves && wave_number < wave_max) ||
           (wave_on == wave_mode::replay && game().state.wave_replay_number > 0);
}

void hunting_wave::bring_wave() {
    rematch_.restart_pace();
    // A tap during the wait may have changed the mode.
    if (!has_next_wave()) return;
    count_wave();
    respawn_field(game(), rematch_.lineup(), wave_number);
}

void hunting_wave::count_wave() {
    if (++wave_number <= wave_max) return;
    // After wave 199 comes wave 1, for one ticket. When the last is spent, the mode falls back to
    // waves and runs to 199 once more.
    wave_number = 1;
    if (--game().state.wave_replay_number == 0) wave_on = wave_mode::waves;
}

void hunting_wave::draw(canvas& screen) const {
    screen.sprite(sprite, position(), {.frame = static_cast<double>(wave_on)});
    auto count = std::to_string(wave_number);
    if (const whole tickets = game().state.wave_replay_number; tickets > 0) count += "/" + std::to_string(tickets);
    screen.text({x + 7, y + 8}, count, centred(font_maker_ext_kov_icon, black));
}

} // namespace dornwick
