// Repeat hunting: for gold, the monsters of a basic hunt return unchanged after every clear.
#pragma once

#include "activities/hunting/rematch.h"
#include "core/message.h"

namespace dornwick {

class hunting_repeat_icon final : public actor {
public:
    hunting_repeat_icon();

    void on_tap() override;
    void on_step() override;
    void draw(canvas& screen) const override;

    // Switching on takes gold enough for one run, though none is paid yet, and ends the waves.
    void toggle();

    bool hunting_repeat_on = false;

private:
    void set_cost();
    double exact_price() const { return static_cast<double>(cost_) * discount_; }
    dialog question() const;
    void bring_monsters();
    void tick();

    whole cost_ = 99999999; // out of reach until there are monsters to price
    double discount_ = 1;
    rematch rematch_{this, &hunting_repeat_icon::bring_monsters, 300};
    alarm tick_{this, &hunting_repeat_icon::tick};
};

void switch_repeat_hunting(game& game);

} // namespace dornwick
