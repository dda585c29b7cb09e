// The sell bin: in sell mode it turns items, skill books and stored pets into gold and materials.
#pragma once

#include "core/draggable.h"

#include <optional>

namespace dornwick {

class get_item;

class item_wastebasket final : public draggable {
public:
    item_wastebasket();

    void on_create() override;
    void on_double_release() override;
    void on_step() override;
    void on_collisions() override;

    // Switches sell mode off and stands it there.
    void put_away(point place);
    void return_to_first_height() { y = first_height_; }

    bool selling = false;

private:
    void follow_page();
    bool meets(const actor& other);

    std::optional<double> wastebasket_move_; // the page that it was last placed for
    double first_height_ = 0;
};

// What OK does when the bin has asked.
void switch_sell_mode(game& game);

} // namespace dornwick
