// The soul shop: a button for each kind of soul, which sells it or raises its level.
#pragma once

#include "units/souls/soul.h"

namespace dornwick {

class parent_shop_soul final : public actor {
public:
    parent_shop_soul(soul_kind kind, spr picture);

    void on_tap() override;
    std::string type_name() const override { return "shop_" + name_of(kind_); }

    bool offered() const { return offered_; }
    // A new soul takes the place of the one owned.
    void sell();

private:
    parent_soul* owned_soul();

    soul_kind kind_;
    bool offered_ = false; // it is the last of the buttons to have opened the box
};

void shelve_souls(game& game);

// What OK does when a button has asked.
void buy_soul(game& game);

} // namespace dornwick
