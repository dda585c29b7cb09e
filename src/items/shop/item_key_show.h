// The cash counter on every page of the shop.
#pragma once

#include "core/seams.h"

namespace dornwick {

class item_key_show final : public shop_page_object {
public:
    item_key_show();

    void draw(canvas& screen) const override;
};

} // namespace dornwick
