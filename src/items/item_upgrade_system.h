// The upgrade panel: it gambles stones on a piece's strengthen level, or a twin of the piece on its level.
#pragma once

#include "core/actor.h"

namespace dornwick {

// Exists exactly while a try runs.
class item_strengthen_effect final : public actor {
public:
    item_strengthen_effect() {
        sprite = spr::item_strengthen_effect;
        image_speed = 0.6;
        depth = -950;
    }
};

} // namespace dornwick
