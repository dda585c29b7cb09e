/*
 * Decides whether a typed coupon fits a slot and reads what it is worth. A slot first checks the
 * player and the text, and only then is its item text parsed and looked up in the game's tables.
 */
#include "persistence/online/coupons.h"

#include "core/tables.h"
#include "engine/strings.h"
#include "persistence/online/wire.h"

#include <utility>

namespace dornwick {

namespace {

constexpr std::string_view every_player = "100000000000";
constexpr whole most_instances = 100; // pets and pieces of equipment don't stack

} // namespace

std::optional<coupon_goods> read_coupon_goods(std::string_view answer, const tables& data) {
    if (answer.empty()) return std::nullopt;
    // "i12.3" loses its letter and splits into the id 12 and the count 3.
    const auto numbers = split(answer.substr(1), '.');
    const auto id = read_whole(numbers.front());
    const whole count = read_whole(numbers.back()).value_or(0);
    if (numbers.size() != 2 || !id || !std::in_range<int>(*id) || count == 0) return std::nullopt;

    // Items that stack may exceed this limit, but each pet or piece of equipment is an object of
    // its own.
    const bool few = count <= most_instances;
    if (const species_id pet{static_cast<int>(*id)}; answer.front() == 'p') {
        if (data.table_unit.contains(pet) && few) return pet_grant{pet, count};
    } else if (const item_id item{static_cast<int>(*id)}; answer.front() == 'i') {
        if (data.table_item.contains(item) && (few || kind_of(item) != item_kind::equipment)) return grant{item, count};
    }
    return std::nullopt;
}

std::optional<coupon_goods> coupon_slot::goods_for(std::string_view typed, whole code_id, const tables& data) const {
    const bool invited = contains(code_ids, std::to_string(code_id)) || contains(code_ids, every_player);
    // The test for an empty text is needed because a slot whose coupon has not arrived is empty
    // too and would match it.
    if (!invited || typed.empty() || typed != coupon) return std::nullopt;
    return read_coupon_goods(item, data);
}

} // namespace dornwick
