// Something on a shelf of the shop that offers itself through the message box.
#pragma once

#include "core/seams.h"

#include <string_view>

namespace dornwick {

// Each kind is named after its picture.
class shop_display : public shop_page_object {
public:
    explicit shop_display(spr picture) { sprite = picture; }

    std::string type_name() const override;

protected:
    // Opens the box with the shop texts <topic>_title and <topic>_guide, the latter followed by the figure.
    void offer(message id, std::string_view topic, const std::string& figure = {});
};

} // namespace dornwick
