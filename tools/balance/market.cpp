/*
 * Works out prices by trying them in a sandbox instead of reading them off the tables. Goods are
 * bought a thousand times and the change in belongings is averaged; random recipes and the bin's
 * grades are averaged over evenly spread draws. Each result is a trade or stock with fractional
 * counts, good for sums but not for a single purchase.
 */
#include "balance/market.h"

#include "core/tables.h"
#include "items/drop_item.h"
#include "items/get_item.h"
#include "items/grades.h"
#include "items/making/recipes.h"
#include "items/sale.h"
#include "items/shop/goods.h"

#include <cmath>

namespace dornwick {

namespace {

constexpr int samples = 1000;
constexpr int pages_of_goods = 2;

// Evenly spread over [0, 100).
constexpr double sample_draw(int index) {
    // The middle of each of the equal slices: 0.05 for the first and 99.95 for the last.
    return (index + 0.5) * 100 / samples;
}

void fill_purses(game_state& state) {
    constexpr whole plenty = 10'000'000'000;
    state.gold = state.cash = state.memory_point = state.fishing_coin = plenty;
    state.soul_point = plenty;
    state.map_open.fill(10);
}

trade sample_goods(sandbox& box, parent_shop_item& goods) {
    auto& game = box.game();
    // Has to come before the first snapshot of the belongings, or the filling would count as
    // something the goods gave.
    fill_purses(game.state);
    stock change;
    // Taking off a thousandth of the old belongings and adding a thousandth of the new leaves the
    // change per purchase. If 1000 purchases cost 50,000 gold, that is -50.
    add_to(change, box.belongings(), -1.0 / samples);
    for (int bought = 0; bought < samples; ++bought) goods.sell();
    add_to(change, box.belongings(), 1.0 / samples);
    game.destroy_all<drop_item>();
    game.destroy_all<get_item>();

    trade found{goods.type_name(), {}, {}};
    for (const auto& [id, count] : change) {
        // Comparing with exactly zero works, as an unchanged count adds and subtracts the same
        // number.
        if (count != 0) (count < 0 ? found.given : found.got)[id] = std::abs(count);
    }
    return found;
}

stock product_of(const recipe_row& recipe) {
    if (recipe.type != "random") return {{recipe.item, 1}};
    random_source random{1};
    stock pieces;
    for (int index = 0; index < samples; ++index) {
        const auto product = random_product_of(recipe.id, sample_draw(index));
        // Draws that give no product add nothing, so the counts of a random recipe can sum to less
        // than 1.
        if (product) pieces[product->pieces.draw(random).id] += 1.0 / samples;
    }
    return pieces;
}

} // namespace

std::vector<trade> shop_trades(const tables& data) {
    sandbox box{data, 1};
    box.enter(room_id::normal);
    for (int page = 0; page < pages_of_goods; ++page) shelve_goods(box.game(), page);
    std::vector<trade> trades;
    for (auto& goods : box.game().all<parent_shop_item>()) trades.push_back(sample_goods(box, goods));
    std::erase_if(trades, [](const trade& each) { return each.given.empty(); });
    return trades;
}

std::vector<trade> recipe_trades(const tables& data) {
    std::vector<trade> trades;
    for (const auto& recipe : data.table_item_mix.rows()) {
        auto& made = trades.emplace_back(trade{recipe.name, {}, product_of(recipe)});
        // Adds up, in case a recipe names the same material twice.
        for (const auto& [id, count] : recipe.materials) made.given[id] += static_cast<double>(count);
    }
    return trades;
}

stock bin_proceeds(const tables& data, const stock& sold) {
    stock paid;
    for (const auto& [id, count] : sold) {
        for (int index = 0; index < samples; ++index) {
            const item_record piece{id, 0, bonus::of(first_grade(id, sample_draw(index)))};
            for (const grant& part : item_proceeds(piece, 1, data.table_item[id].sell)) {
                paid[part.id] += count * static_cast<double>(part.count) / samples;
            }
        }
    }
    return paid;
}

} // namespace dornwick
