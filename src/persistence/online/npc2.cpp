/*
 * Fetches the coupon slots from the server while the player types, then checks the text against
 * them. Answers are matched to slot texts by request id and may arrive in any order. redeem()
 * records the coupon and hands over its goods, and the prompt's handler saves afterwards.
 */
#include "persistence/online/npc2.h"

#include "items/drop_item.h"
#include "units/unit_pet.h"

#include <algorithm>

namespace dornwick {

namespace {
constexpr std::size_t code_max_num = 40; // coupons that a save remembers
} // namespace

npc2::npc2() : gated_icon(spr::npc2) {
    image_speed = 0.15;
}

void npc2::open_feature() {
    // Late answers to an earlier visit are no longer found after this, so they can't overwrite the
    // slots.
    awaited_.clear();
    for (std::size_t number = 0; number < slots_.size(); ++number) {
        const auto fetch = [&](const std::string& name, std::string& text) {
            // The map keeps pointers into slots_, which is an array and so never moves its texts
            // while the keeper exists.
            awaited_[game().ports.http.get("coupon/" + name + std::to_string(number) + ".txt")] = &text;
        };
        fetch("code_id", slots_[number].code_ids);
        fetch("coupon", slots_[number].coupon);
        fetch("item", slots_[number].item);
    }
    asked_ = game().ask_text(game().texts.basics("coupon1_guide"));
}

// A refusal empties the text, so that a coupon that has been withdrawn doesn't linger from the last visit.
void npc2::on_http(const http_answer& answer) {
    const auto found = awaited_.find(answer.id);
    // An unfinished answer leaves the slot alone.
    if (found != awaited_.end() && answer.completed) *found->second = answer.ok() ? answer.body : "";
}

// One save holds both the used coupon and its goods.
void npc2::on_prompt(request_id prompt, const std::string& typed) {
    if (prompt != asked_) return;
    if (!typed.empty()) game().m_s(message::notice, {"쿠폰", redeem(typed), "Ok", "No"});
    game().save_system();
}

std::string npc2::redeem(const std::string& typed) {
    auto& used = game().state.coupon_reuse_lock_list;
    for (const auto& slot : slots_) {
        const auto goods = slot.goods_for(typed, game().state.code_id, game().tables);
        if (!goods) continue;
        // The typed text is what is remembered, so a used coupon is refused even if another slot
        // offers it again.
        if (std::ranges::count(used, typed) > 0) return "이미 사용된 쿠폰 번호입니다.";
        used.push_back(typed);
        // The 41st coupon pushes out the oldest.
        if (used.size() > code_max_num) used.erase(used.begin());
        // The type of the goods selects the overload: pets are made one by one, items are dropped.
        std::visit([this](auto each) { hand_over(each); }, *goods);
        return "쿠폰 번호가 사용되었습니다!!";
    }
    return "쿠폰 번호가 잘못되었습니다.";
}

void npc2::hand_over(pet_grant pets) {
    for (whole made = 0; made < pets.count; ++made) create_unit_pet(game(), pets.id, position());
}

void npc2::hand_over(grant goods) {
    drop_all(game(), goods, {x, y - 5});
}

} // namespace dornwick
