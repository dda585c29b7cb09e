// The game clock: what the server's time says, and what the time away has brought.
#pragma once

#include "core/prelude.h"

namespace dornwick {

struct game_state;

// Fourteen digits, year to second; what follows them is passed over.
std::optional<double> read_server_time(std::string_view answer);

// For the features that compare days. Without a clock it is a day before every other.
double today(const game_state& state);

// Gives meat and crops the time since the clock last ran, and sets the clock.
void catch_up(game& game, double server_time);

} // namespace dornwick
