#include "core/price.h"

namespace dornwick {

namespace {

// Soul points are real and the rest whole, so the purse is handed to the action rather than returned.
auto with_purse(auto& state, currency which, auto action) {
    switch (which) {
    case currency::cash: return action(state.cash);
    case currency::soul_point: return action(state.soul_point);
    case currency::fishing_coin: return action(state.fishing_coin);
    case currency::memory_point: return action(state.memory_point);
    case currency::gold: break;
    }
    return action(state.gold);
}

} // namespace

double amount_held(const game_state& state, currency which) {
    return with_purse(state, which, [](auto purse) { return static_cast<double>(purse); });
}

bool pay(game_state& state, price cost) {
    return with_purse(state, cost.paid_in, [&](auto& purse) { return pay(purse, cost.amount); });
}

} // namespace dornwick
