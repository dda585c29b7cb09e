// The player's code id on every page of the shop. A long run of quick taps on it fetches the cloud copy.
#pragma once

#include "core/seams.h"

namespace dornwick {

class code_id_icon final : public shop_page_object {
public:
    code_id_icon();

    void on_tap() override;
    void draw(canvas& screen) const override;

private:
    int load_open_ = 0; // taps in the current run
    alarm run_{this};   // a tap after it has run out starts the next
};

} // namespace dornwick
