/*
 * Creates two pictures with the same frame, the back at {0, 0} and the floor at {160, 180}.
 */
#include "core/scenery.h"

#include "core/game.h"

namespace dornwick {

void lay_scenery(game& game, spr back, spr floor, int frame) {
    game.create<room_resource>({0, 0}, back, frame);
    game.create<room_resource>({screen_size.x / 2, screen_size.y}, floor, frame);
}

} // namespace dornwick
