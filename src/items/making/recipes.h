// Recipes: which there are, what they take and what the random ones give.
#pragma once

#include "core/tables.h"
#include "items/prize.h"

namespace dornwick {

// In the order of their ids, which is that of their cards.
std::vector<const recipe_row*> recipes_of_type(const tables& data, std::string_view type);

// A line for each material: its name, how many are held and how many are needed.
std::string list_materials(const game& game, const recipe_row& recipe, int crafts);
bool has_materials(const game& game, const recipe_row& recipe, int crafts);
// Takes all of them or, if any is short, none; and tells whether it did.
bool take_materials(game& game, const recipe_row& recipe, int crafts);

struct random_product {
    prize pieces;
    double drop_y = 0;
};

// Nothing for a recipe that has no pieces to draw from.
std::optional<random_product> random_product_of(int recipe_id, double draw);

} // namespace dornwick
