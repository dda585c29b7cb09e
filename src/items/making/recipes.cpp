/*
 * Looks up recipes by type, compares their materials with what the player holds, takes them, and
 * picks what a random recipe gives. The rows are handed out as pointers into the tables, so they
 * are valid only as long as the tables are. Taking goes through the same check as asking, which
 * keeps the two in agreement.
 */
#include "items/making/recipes.h"

#include "core/game.h"
#include "engine/rows.h"
#include "items/get_item.h"
#include "items/loot.h"

#include <algorithm>
#include <fmt/format.h>

namespace dornwick {

namespace {

constexpr int first_recipe_id = 1000001;

struct random_recipe {
    int id;
    prize common, uncommon, rare;
    double drop_y;
};

// Found by recipe id. Within a tier each piece is as likely as the others, and drop_y travels with
// the prize to the place where it is dropped.
constexpr auto random_recipes = std::to_array<random_recipe>({
    {1000006, prize::equipment({1, 3, 5}), prize::equipment({2, 4}), prize::equipment({7, 6}), 50},
    {1000007, prize::equipment({11, 8}), prize::equipment({13, 9}), prize::equipment({14, 10}), 50},
    {1000008, prize::equipment({16, 12}), prize::equipment({17, 15}), prize::equipment({55, 43}), 45},
    {1000009, prize::equipment({56, 51}), prize::equipment({57, 44}), prize::equipment({58, 45}), 45},
});

} // namespace

std::vector<const recipe_row*> recipes_of_type(const tables& data, std::string_view type) {
    const auto& recipes = data.table_item_mix;
    // With 20 rows, 43 ids are tried, from 1000001 to 1000043. An id beyond that range would not
    // be found.
    const int ids_in_use = 2 * static_cast<int>(recipes.rows().size()) + 3; // leaves room for gaps
    std::vector<const recipe_row*> found;
    for (int id = first_recipe_id; id < first_recipe_id + ids_in_use; ++id) {
        if (recipes[id].type == type) found.push_back(&recipes[id]);
    }
    return found;
}

std::string list_materials(const game& game, const recipe_row& recipe, int crafts) {
    std::string lines;
    for (const auto& [id, count] : recipe.materials) {
        // The mark at the end parts one material from the next. The second number is for the whole
        // order: 3 crafts of 5 each show 15.
        lines += fmt::format("{} {}/{}개#", game.tables.table_item[id].name, count_held(game, id), crafts * count);
    }
    return lines;
}

bool has_materials(const game& game, const recipe_row& recipe, int crafts) {
    return std::ranges::all_of(recipe.materials, [&](const grant& material) {
        // A material that isn't held at all gives a null stack and fails. A recipe without
        // materials passes.
        const get_item* stack = find_item(game, material.id);
        return stack && stack->item_num >= crafts * material.count;
    });
}

bool take_materials(game& game, const recipe_row& recipe, int crafts) {
    // All the materials are checked before the first is taken, so a shortage in the last one
    // leaves the others untouched.
    if (!has_materials(game, recipe, crafts)) return false;
    for (const auto& [id, count] : recipe.materials) {
        if (get_item* stack = find_item(game, id)) stack->take(crafts * count);
    }
    return true;
}

std::optional<random_product> random_product_of(int recipe_id, double draw) {
    const auto* recipe = find_row(random_recipes, &random_recipe::id, recipe_id);
    if (!recipe) return std::nullopt;
    // These are separate chances, not running sums: a draw of 60 gives a common prize, 80 an
    // uncommon one and 96 a rare one.
    const auto tiers = std::to_array<share<prize>>({{recipe->common, 75}, {recipe->uncommon, 20}, {recipe->rare, 5}});
    return random_product{random_many_var(tiers, draw), recipe->drop_y};
}

} // namespace dornwick
