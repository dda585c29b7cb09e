// Prices, for the shops that take more than one currency.
#pragma once

#include "core/state.h"

namespace dornwick {

// The costume shop's texts are numbered like the first four.
enum class currency : std::uint8_t { gold = 1, cash, soul_point, fishing_coin, memory_point };

struct price {
    whole amount = 0;
    currency paid_in = currency::gold;
};

double amount_held(const game_state& state, currency which);
// Takes the price if the player has it, and tells whether it did.
bool pay(game_state& state, price cost);

} // namespace dornwick
