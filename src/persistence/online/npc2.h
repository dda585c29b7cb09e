// The keeper on the shop's first page, who redeems coupons.
#pragma once

#include "persistence/online/coupons.h"
#include "persistence/online/gated_icon.h"

#include <map>

namespace dornwick {

class npc2 final : public gated_icon<shop_page_object> {
public:
    npc2();

    void on_http(const http_answer& answer) override;
    void on_prompt(request_id prompt, const std::string& typed) override;

private:
    void open_feature() override;
    // Returns what to tell the player.
    std::string redeem(const std::string& typed);
    void hand_over(pet_grant pets);
    void hand_over(grant goods);

    std::array<coupon_slot, 11> slots_;
    std::map<request_id, std::string*> awaited_; // the text of a slot that each answer is for
    request_id asked_{};
};

} // namespace dornwick
