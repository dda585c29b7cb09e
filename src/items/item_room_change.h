// The bag switch: it moves the view between the two halves of the item and pet pages, and sends across what is
// dropped on it.
#pragma once

#include "core/draggable.h"

namespace dornwick {

// The strip behind the top bar. It stays with the view, whichever half that shows.
class icon_cover final : public actor {
public:
    icon_cover();
};

class item_room_change final : public actor {
public:
    item_room_change();

    void on_tap() override;
    void on_step() override;
    void draw(canvas& screen) const override;

private:
    void follow_view();
    void send_across(draggable& thing);
};

} // namespace dornwick
