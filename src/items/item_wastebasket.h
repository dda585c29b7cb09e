// The sell bin: in sell mode it turns items, skill books and stored pets into gold and materials.
#pragma once

#include "core/draggable.h"

#include <optional>

namespace dornwick {

class item_wastebasket final : public draggable {
public:
    item_wastebasket();

    void on_double_release() override;
    void on_step() override;
    void on_collisions() override;

    // Switches sell mode off and stands it there.
    void put_away(point place);

    bool selling = false;

private:
    void follow_page();
    template <class Ware>
    void meet_all();
    void back_away_from(const instance& other);

    std::optional<double> wastebasket_move_; // the page that it was last placed for
};

// What OK does when the bin has asked.
void switch_sell_mode(game& game);

} // namespace dornwick
