// What a row of a draw pays: some number of one of a few items, each as likely as the others.
#pragma once

#include "core/ids.h"
#include "engine/chance.h"

#include <array>
#include <span>

namespace dornwick {

class prize {
public:
    constexpr prize() = default;
    constexpr prize(std::initializer_list<item_id> ids, whole least = 1, whole most = 1) : least_(least), most_(most) {
        for (const item_id id : ids) add(id);
    }
    // One piece, of the equipment with these numbers.
    static constexpr prize equipment(std::initializer_list<int> numbers) {
        prize pieces;
        for (const int number : numbers) pieces.add(item::equipment(number));
        return pieces;
    }

    grant draw(random_source& random) const {
        return {random.one_of(std::span{ids_.data(), choices_}), random.between(least_, most_)};
    }

    friend constexpr bool operator==(const prize&, const prize&) = default;

private:
    constexpr void add(item_id id) { ids_.at(choices_++) = id; }

    std::array<item_id, 6> ids_{};
    std::size_t choices_ = 0;
    whole least_ = 1;
    whole most_ = 1;
};

} // namespace dornwick
