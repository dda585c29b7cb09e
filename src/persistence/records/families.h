// Brings the player's belongings back from their saved records.
#pragma once

#include "persistence/contents.h"
#include "units/skill_books/item_skill_book.h"

namespace dornwick {

// The record as a save would write it after loading it: with every key of its kind, and no other.
saved_fields as_saved(family which, const saved_fields& record);

// False for a record that names something that the game doesn't know. That much of it is left out.
bool restore(game& game, family which, const saved_fields& record);

// Null for an id that is no skill.
item_skill_book* place_book(game& game, skill_id num, int lv, point at, int frame);

} // namespace dornwick
