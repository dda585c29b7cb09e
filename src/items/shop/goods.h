// The goods on the shop's first two pages, all of which are bought through the same message.
#pragma once

#include "items/shop/shop_display.h"

namespace dornwick {

struct goods_row;

class parent_shop_item final : public shop_display {
public:
    explicit parent_shop_item(const goods_row& row);

    void on_tap() override;

    bool offered() const { return offered_; }
    // Does nothing for a player who can't pay or hasn't earned it.
    void sell();

private:
    const goods_row& row_;
    bool offered_ = false; // it is the last of the goods to have opened the box
};

// Pages are counted from 0.
void shelve_goods(game& game, int page);

// What OK does when one of the goods has asked.
void buy_goods(game& game);

} // namespace dornwick
