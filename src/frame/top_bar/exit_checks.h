// What must be in order before the party may leave the village.
#pragma once

#include "core/message.h"
#include "core/rooms.h"

namespace dornwick {

// In the order in which they are made; the catalogue's keys end in these numbers.
enum class exit_check : std::uint8_t { clear, party_size, leadership, items, eggs, graves };

// The first check that fails.
exit_check check_exit(const game& game, room_id waiting_room);
dialog explain(const game& game, exit_check failed);
double page_to_mend(exit_check failed);

} // namespace dornwick
