// What the sell bin pays.
#pragma once

#include "core/records.h"

#include <vector>

namespace dornwick {

constexpr grant skill_book_proceeds{item::gold, 5000};

// For a whole stack, of which one is worth `sell` gold.
std::vector<grant> item_proceeds(const item_record& sold, whole count, whole sell);
std::vector<grant> pet_proceeds(species_id sold);

} // namespace dornwick
