// The saved members of the game's state, under the keys of the main file.
#pragma once

#include "persistence/contents.h"

#include <initializer_list>

namespace dornwick {

// Only the language button writes it; a full save passes on what the file holds.
constexpr std::string_view language_key = "language";

saved_fields save_var(const game_state& state);
void load_var(game_state& state, const saved_fields& variables);

// Those that lie at the given addresses within the state.
saved_fields variables_at(const game_state& state, std::initializer_list<const void*> members);

} // namespace dornwick
