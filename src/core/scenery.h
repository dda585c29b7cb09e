// The scenery of a room: a back, and the floor in front of it.
#pragma once

#include "core/actor.h"

namespace dornwick {

// A still picture behind everything else.
class room_resource final : public actor {
public:
    explicit room_resource(spr picture, int frame = 0, double scale = 1) {
        sprite = picture;
        image_index = frame;
        image_scale = {scale, scale};
        depth = 10;
    }
};

// Fills a room of one screen with a back and, over it, a floor.
void lay_scenery(game& game, spr back, spr floor, int frame);

} // namespace dornwick
