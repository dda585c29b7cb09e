// The way through the game that the campaign takes, as route.txt describes it.
#pragma once

#include "balance/trials.h"

#include <string_view>

namespace dornwick {

// A party to put together, and what it then takes on.
struct chapter {
    std::vector<fighter> pets;
    std::vector<challenge> goals;
};

// These throw for a word that names nothing.
std::vector<chapter> parse_route(const tables& data, const std::string& text);
challenge parse_challenge(std::string_view name);
// "fire6:20/8+3" is the fire species of class 6, at level 20, wearing equipment 8, strengthened three times. All but
// the species may be left out.
fighter parse_fighter(const tables& data, const std::string& word);

// In the same notation.
std::string describe(const tables& data, party pets);

} // namespace dornwick
