// Grade and option stones: armed by a double tap, they change the piece of equipment that is dragged onto them.
#pragma once

#include "core/records.h"

namespace dornwick {

class get_item;

// Arms the stone, or disarms it when it is armed.
void toggle_stone(get_item& stone);
// Spends each armed stone that dragged equipment touches.
void apply_armed_stones(game& game);

grade grade_from_stone(item_id stone, double draw);

struct value_band {
    int least = 0;
    int most = 0;

    friend bool operator==(value_band, value_band) = default;
};
value_band option_band(item_id stone, int kind, double draw);

} // namespace dornwick
