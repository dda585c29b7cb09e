// The making bench: a strip of recipe cards, a switch between the two types of recipe, and a quantity.
#pragma once

#include "core/actor.h"

#include <vector>

namespace dornwick {

class scroll_x;
struct recipe_row;

class item_mix_system final : public actor {
public:
    void on_create() override;
    void on_press(point at) override;
    void on_step() override;
    void draw(canvas& screen) const override;

    // Makes the recipe that the box was opened for, if its materials are still there.
    void make();

    int mix_type_num = 1; // 1 makes a fixed item, 2 a drawn piece of equipment
    int mix_num = 1;      // the quantity

private:
    void build_list();
    void offer(int cell);
    void drop_random_products(const recipe_row& recipe, double card_x);

    handle<scroll_x> strip_;
    std::vector<const recipe_row*> list_;
    const recipe_row* offered_ = nullptr;
    int offered_cell_ = 0;
    alarm rebuild_{this, &item_mix_system::build_list};
    alarm repeat_wait_{this}; // a held quantity button repeats once it has run out
};

// What OK does when the bench has asked.
void make_item(game& game);

} // namespace dornwick
