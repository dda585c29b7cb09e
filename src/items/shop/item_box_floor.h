// The shelf on which a shop's goods stand.
#pragma once

#include "core/seams.h"

namespace dornwick {

class item_box_floor final : public shop_page_object {
public:
    // At full width it spans the screen.
    explicit item_box_floor(double width = 1) {
        sprite = spr::item_box_floor;
        image_scale.x = width;
        depth = 5;
    }
};

} // namespace dornwick
