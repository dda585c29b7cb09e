/*
 * Works out what a sale pays as a list of grants, which the caller turns into items. An item pays
 * gold for its stack, an extra if it is one of the keepsakes, and salvage by grade if it is
 * equipment. A pet pays a fixed sum of gold, and memory points if it is of the top class.
 */
#include "items/sale.h"

#include <algorithm>

namespace dornwick {

namespace {

struct salvage {
    whole magic_dust;
    whole strengthen_stones;
};

// By grade, from none to legend.
constexpr auto salvages = std::to_array<salvage>({{0, 1}, {0, 1}, {1, 2}, {2, 4}, {5, 8}, {10, 16}, {20, 32}});

// The pieces that special mixes call for.
struct keepsake {
    item_id first;
    item_id last;
    grant extra;
};

// Both ends of a range are included, so the equipment ids between them must run on without a
// break.
constexpr auto keepsakes = std::to_array<keepsake>({
    {item::equipment(63), item::equipment(65), {item::soul_point, 30}},
    {item::equipment(72), item::equipment(77), {item::memory_point, 10}},
});

// What a pet of the top class leaves behind, by element.
constexpr std::array<whole, 7> memories{1, 1, 1, 1, 2, 4, 8};

} // namespace

std::vector<grant> item_proceeds(const item_record& sold, whole count, whole sell) {
    const whole gold = to_whole(static_cast<double>(sell) * static_cast<double>(count));
    // Even an item with a sell value of 0 pays 1 gold.
    std::vector<grant> paid{{item::gold, std::max<whole>(1, gold)}};
    for (const auto& [first, last, extra] : keepsakes) {
        if (sold.num >= first && sold.num <= last) paid.push_back(extra);
    }
    if (kind_of(sold.num) == item_kind::equipment) {
        // The grade's number is the index, so the table needs a row for each grade. The lowest
        // gives 1 stone and no dust, the highest 20 dust and 32 stones.
        const salvage& left = salvages[static_cast<std::size_t>(sold.ab_bonus.grade())];
        if (left.magic_dust > 0) paid.push_back({item::material(20), left.magic_dust});
        paid.push_back({item::strengthen_stone, left.strengthen_stones});
    }
    return paid;
}

std::vector<grant> pet_proceeds(species_id sold) {
    std::vector<grant> paid{{item::gold, 10}};
    for (std::size_t kind = 0; kind < memories.size(); ++kind) {
        // The position in memories is the element's number, so a top-class pet of element 4 pays 2
        // memory points and one of element 6 pays 8.
        if (sold == species::of(static_cast<element>(kind), top_class))
            paid.push_back({item::memory_point, memories[kind]});
    }
    return paid;
}

} // namespace dornwick
