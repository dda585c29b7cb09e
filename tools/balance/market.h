// What can be bought or made, and what the sell bin gives back for it.
#pragma once

#include "balance/sandbox.h"

#include <string>

namespace dornwick {

struct trade {
    std::string name;
    stock given;
    stock got; // on average
};

// Found by buying each of the goods many times over. Those paid for in fishing coins, which have no price, are left
// out.
std::vector<trade> shop_trades(const tables& data);
std::vector<trade> recipe_trades(const tables& data);

// What the bin pays for them on average, equipment being of whichever grade it rolls.
stock bin_proceeds(const tables& data, const stock& sold);

} // namespace dornwick
