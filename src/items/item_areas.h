// The two item boxes and the egg box: they keep what lies in them inside and apart.
#pragma once

#include "core/actor.h"

#include <vector>

namespace dornwick {

class get_item;

// Items and stored pets each have a page with a box in either half. What lies in the half that is not on view keeps its
// height.
void hold_in_box(actor& held, double on_page);
// Puts an item back into the box of its kind.
void item_move_area(get_item& held);

// Settles what touches what for all items at once, so that they cost nothing in the rooms that have no boxes.
class item_boxes final : public actor {
public:
    void on_collisions() override;

private:
    struct placed {
        rect box;
        get_item* held;
    };

    void keep_apart();

    std::vector<placed> from_the_left_; // kept only for its memory
};

} // namespace dornwick
