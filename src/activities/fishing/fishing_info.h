// The angler's side of the fishing zone: the bait, the mode, the combo and the coins.
#pragma once

#include "activities/fishing/catches.h"
#include "core/actor.h"

namespace dornwick {

class get_item;

// Gives way to the hunting icon row while monsters live.
class fishing_info final : public actor {
public:
    fishing_info();

    void on_press(point at) override;
    void on_step() override;
    void on_end_step() override;
    void draw(canvas& screen) const override;

    // The id of the held bait, which names nothing when none is held.
    item_id bait() const;
    void score(strike_grade grade);

    handle<get_item> fishing_consume_item; // the held stack of bait
    bool monster_mode = false;
    int fishing_combo = 0;
    int fishing_combo_good_out = 0; // merely good strikes in a row; the third ends the combo

private:
    void extend_combo();
    void draw_bait(canvas& screen) const;
    void draw_combo(canvas& screen) const;

    double combo_scale_ = 1;
};

} // namespace dornwick
