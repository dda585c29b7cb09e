/*
 * Turns key presses into changes of map_open, one entry at a time or all together, with 0 as the
 * floor.
 */
#include "activities/hunting/portal_tst.h"

#include "core/game.h"

#include <algorithm>

namespace dornwick {

void portal_tst::on_key(key pressed) {
    auto& map_open = game().state.map_open;
    if (pressed <= key::pad7) {
        ++map_open[static_cast<std::size_t>(pressed)];
    } else if (pressed == key::control) {
        for (int& cleared : map_open) cleared = std::max(0, cleared - 1);
    }
}

} // namespace dornwick
