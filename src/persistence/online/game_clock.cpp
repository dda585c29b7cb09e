/*
 * Reads the server's time and credits the seconds since the clock last ran to the meat and the
 * crops. The clock in the game state is the only memory of the last time, so catch_up() must read
 * it before it overwrites it.
 */
#include "persistence/online/game_clock.h"

#include "activities/village/crop.h"
#include "core/game.h"
#include "persistence/online/wire.h"

namespace dornwick {

namespace {

// If a meat took 600 seconds and 100 were left, 1300 seconds would give 2 whole ones, and the
// remaining 100 would finish a third and restart the delay at 600.
void regenerate_meat(game_state& state, whole seconds) {
    if (state.boss_replay_number >= state.boss_replay_number_max) return;
    state.boss_replay_number += seconds / seconds_per_meat;
    state.boss_replay_delay -= seconds % seconds_per_meat;
    if (state.boss_replay_delay <= 0) {
        ++state.boss_replay_number;
        state.boss_replay_delay += seconds_per_meat;
    }
    // At the maximum the surplus is lost and the delay starts afresh.
    if (state.boss_replay_number >= state.boss_replay_number_max) {
        state.boss_replay_number = state.boss_replay_number_max;
        state.boss_replay_delay = seconds_per_meat;
    }
}

} // namespace

std::optional<double> read_server_time(std::string_view answer) {
    constexpr std::size_t length = 14;
    if (answer.size() < length || !read_whole(answer.substr(0, length))) return std::nullopt;
    const auto part = [&](std::size_t from, std::size_t digits) {
        return static_cast<int>(read_whole(answer.substr(from, digits)).value_or(0));
    };
    return make_date({part(0, 4), part(4, 2), part(6, 2), part(8, 2), part(10, 2), part(12, 2)});
}

double today(const game_state& state) {
    return state.date.value_or(none_in_files);
}

void catch_up(game& game, double server_time) {
    const auto last_seen = std::exchange(game.state.date, server_time);
    // With no earlier time there is nothing to measure from, so the first call just sets the
    // clock.
    if (!last_seen) return;
    // A server time before the last one counts as no time away, though the clock still moves back
    // to it.
    const whole away = std::max<whole>(seconds_between(*last_seen, server_time), 0);
    regenerate_meat(game.state, away);
    for (auto& crop : game.all<parent_crop>()) crop.Remaining_time = std::max<whole>(crop.Remaining_time - away, 0);
}

} // namespace dornwick
