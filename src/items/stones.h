// Grade and option stones: armed by a double tap, they change the piece of equipment that is dragged onto them.
#pragma once

#include "core/records.h"
#include "engine/chance.h"

namespace dornwick {

class get_item;

// Arms the stone, or disarms it when it is armed.
void toggle_stone(get_item& stone);
// Spends each armed stone that dragged equipment touches.
void apply_armed_stones(game& game);

grade grade_from_stone(item_id stone, double draw);

int_range option_band(item_id stone, int kind, double draw);

} // namespace dornwick
