// What the title does with the saved game: find it, load it or delete it. None of these changes the room or throws.
#pragma once

#include "core/prelude.h"

#include <string_view>

namespace dornwick {

// At launch: completes or undoes whatever a forced quit or a power cut interrupted.
void finish_interrupted_saves(game& game);

// A main file that holds only the language is no saved game.
bool has_saved_game(const game& game);
// 1 where the main file says so, else 0.
int stored_language(const game& game);

// Loads the save set, or its recovery copy if it is damaged, and converts the files of the older layout.
void continue_saved_game(game& game);
// From one of the folders of persistence/backups.h. Check holds_complete_set() first.
void load_backup(game& game, std::string_view folder);

// For a new game. The backup folders stay.
void delete_saved_game(game& game);

} // namespace dornwick
