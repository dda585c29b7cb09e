/*
 * Draws the held count against its maximum beside the ticket, with a clock below it while the
 * count can still grow, and for developers the frame rate and the save delay.
 */
#include "frame/top_bar/meat_counter.h"

#include "core/fonts.h"
#include "core/game.h"
#include "persistence/save.h"

namespace dornwick {

time::time() {
    depth = -900;
    persistent = true;
}

void time::draw(canvas& screen) const {
    constexpr auto digits = centred(font_maker_ext_kov_clock_boss);
    const auto& state = game().state;
    const bool growing = state.boss_replay_number < state.boss_replay_number_max;
    const auto held = std::to_string(state.boss_replay_number) + "/" + std::to_string(state.boss_replay_number_max);
    screen.sprite(spr::meat_ticket, {280, 171});
    // Below the maximum the count moves up by 4, from 171 to 167, to make room for the clock at
    // 174.
    screen.text({304, growing ? 167.0 : 171.0}, held, digits);
    if (growing) screen.text({304, 174}, clock_text(state.boss_replay_delay), digits);

    if (!fps_lock) return;
    // The division turns frames into seconds. A save actor must exist whenever fps_lock is set.
    const double since_save = static_cast<double>(game().first<save>()->data_save_delay) / frames_per_second;
    screen.text({5, game().view.y + 172}, to_text(rounded(game().ports.device.frame_rate())), label(digits.font));
    screen.text({15, game().view.y + 172}, to_text(since_save), label(digits.font));
}

} // namespace dornwick
