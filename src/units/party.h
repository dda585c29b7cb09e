// The pets on the field, taken together.
#pragma once

#include "core/prelude.h"

namespace dornwick {

int party_leadership(const game& game);

// Moves the view sideways to `view_x` and every pet by as much, so that the party stays on the screen shown.
void move_view_with_party(game& game, double view_x);
// Scatters the pets over the left quarter of the screen, where every fight begins.
void line_up_party(game& game);

// Keeps all pets, also those yet to come, below the view until the room is left.
void hide_party(game& game);
bool party_hidden(const game& game);

} // namespace dornwick
