// Coupons: what the server's slots offer, and to whom. The game holds none of its own.
#pragma once

#include "core/ids.h"

#include <variant>

namespace dornwick {

struct tables;

struct pet_grant {
    species_id id{};
    whole count = 1;
};
using coupon_goods = std::variant<pet_grant, grant>;

// "p" for pets or "i" for items, the id, a full stop and the count. Nothing for what can't be handed over.
std::optional<coupon_goods> read_coupon_goods(std::string_view answer, const tables& data);

// Three texts of the server. One that has not arrived is empty, and so matches nothing.
struct coupon_slot {
    std::string code_ids; // who may use it, in any layout
    std::string coupon;   // what they must type
    std::string item;     // what they get

    std::optional<coupon_goods> goods_for(std::string_view typed, whole code_id, const tables& data) const;
};

} // namespace dornwick
