// A stage for what lies beyond the village, on tables in which nobody walks or strikes: the test decides each fight.
#pragma once

#include "support/stage.h"

namespace dornwick {

// Every stage of a type sets a penalty of 30 and holds two monsters of the type's first species and one of its
// second, all of level 20. Only the second stage of wind is empty.
const tables& peaceful_tables();

class outing : public stage {
public:
    static constexpr point left_arrow{35, 50};
    static constexpr point right_arrow{285, 50};
    static constexpr point signpost{20, 112};

    // With one pet.
    explicit outing(room_id room = room_id::waiting_hunt, const tables& data = peaceful_tables());

    // Scrolls a strip from its start as far as needed, and taps the tile.
    outing& choose(int tile);
    // The same for a tile that asks first.
    outing& visit(int tile);
    // From the hunting waiting room into a fight.
    outing& hunt(element kind, int stage_number);
    outing& win();
    outing& leave();
};

} // namespace dornwick
