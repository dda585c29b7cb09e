// The hidden entry of the developer mode: many quick taps on an empty spot ask for an access code.
#pragma once

#include "core/seams.h"

#include <optional>

namespace dornwick {

class developer final : public shop_page_object {
public:
    void on_press(point at) override;
    void on_prompt(request_id prompt, const std::string& typed) override;

private:
    void forget_taps() { developer_touch_ = 0; }

    int developer_touch_ = 0;
    std::optional<request_id> asked_;
    alarm pause_{this, &developer::forget_taps};
};

} // namespace dornwick
