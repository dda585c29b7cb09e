// The hooks of the attack kinds that act on allies, on graves or on the field instead of dealing damage.
#pragma once

#include "core/prelude.h"

namespace engine {
class canvas;
}

namespace dornwick {

class parent_attack;

namespace support {

constexpr double glow_lift = 16;      // of a healing glow's origin above the feet
constexpr double heal_mark_lift = 15; // of a heal mark above the head

// At the launch
void breeze(parent_attack& attack);
void mend(parent_attack& attack);
void bloom(parent_attack& attack);
void shine_on_all(parent_attack& attack);
void drop_on_most_hurt(parent_attack& attack);
void raise_wall(parent_attack& attack);
void warp_enemy(parent_attack& attack);

// In every frame
void heal_on_contact(parent_attack& attack);
void raise_graves(parent_attack& attack);
void hold_monsters(parent_attack& attack);
void mark_mended(const parent_attack& attack, canvas& screen);

} // namespace support

} // namespace dornwick
