// The line at the bottom of the village and the skill-book shop that describes what was tapped last.
#pragma once

#include "core/actor.h"

#include <string>

namespace dornwick {

class item_info final : public actor {
public:
    item_info() { depth = -900; }

    void draw(canvas& screen) const override;

    std::string text;
    double item_type = 0; // the view x of the screen that it shows on
};

// Does nothing in a room without the line.
void show_info(game& game, double on_page, std::string text);

} // namespace dornwick
