// The costume shop: a strip of costumes to buy, and to put on or take off the chosen pet.
#pragma once

#include "core/actor.h"

namespace dornwick {

class scroll_x;
class unit_pet;

class costume_system final : public actor {
public:
    costume_system();

    void on_create() override;
    void on_step() override;
    void on_end_step() override;
    void draw(canvas& screen) const override;

    // Does what the box was opened for, whatever has been tapped since.
    void confirm();

    handle<unit_pet> target_equip; // the chosen pet

private:
    // The number is part of the text keys.
    enum class choice : std::uint8_t { buy = 1, put_on, take_off };

    void offer(int costume);
    void ask(int costume, choice what);
    void buy();
    void dress_chosen_pet();

    handle<scroll_x> strip_;
    int offered_ = 0; // the costume, from 1
    choice costume_choice_ = choice::buy;
};

// What OK does when the shop has asked.
void confirm_costume(game& game);

} // namespace dornwick
