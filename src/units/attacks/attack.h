// What the rest of the game does with attacks: launch one, or sweep them all off the field.
#pragma once

#include "core/prelude.h"

namespace dornwick {

class unit;

// Makes attack kind number `kind` at the user's origin. It carries the user's sides, critical power and attack as they
// are now, the attack raised by the bonus of the side that the user is on. A number that is no kind makes nothing.
void launch_attack(unit& user, int kind, double push);

// The same with the costume bonus, whichever side the user is on.
void cast_attack(unit& user, int kind, double push);

// Ends every attack and every decision, so that none of them reaches the monsters that come next.
void clear_attacks(game& game);

} // namespace dornwick
