/*
 * Turns a core item and the pets it calls for into a new pet. The table row for the core names the
 * ingredients; gather first finds every one of them, and only then do the pets leave the party and
 * the swirl start with the product. The core itself is not spent here but left to the caller, who
 * learns from the result whether to do so.
 */
#include "items/uses/pet_mixes.h"

#include "core/game.h"
#include "engine/rows.h"
#include "units/mixing/mix_effect_move.h"
#include "units/unit_pet.h"

#include <vector>

namespace dornwick {

namespace {

struct pets_wanted {
    species_id num{};
    int count = 0;
};
using ingredients = std::array<pets_wanted, 4>;

struct pet_mix {
    item_id core;
    ingredients wanted;
    species_id product;
    spr swirl;
};

constexpr pets_wanted finest(element kind, int count = 1) {
    return {species::of(kind, top_class), count};
}

constexpr ingredients four_elements{finest(element::fire), finest(element::water), finest(element::bolt),
                                    finest(element::wind)};

// Counted in finest pets, rank 1 takes 4, rank 2 takes 2 x 4 = 8 and each later rank 3 x 8 = 24.
constexpr pet_mix boss_mix(int rank, const ingredients& wanted) {
    return {item::boss_core(rank), wanted, species::boss_pet(rank), spr::mix_effect_move2};
}

constexpr pet_mix ascension(element kind, int boss_rank) {
    const ingredients wanted{{finest(kind, 5), {species::boss_pet(boss_rank), 1}, {species::first_special, 1}}};
    return {item::ascension_core(kind), wanted, species::ascended(kind), spr::mix_effect_move};
}

constexpr auto pet_mixes = std::to_array<pet_mix>({
    boss_mix(1, four_elements),
    boss_mix(2, {{{species::boss_pet(1), 2}}}),
    boss_mix(3, {{{species::boss_pet(2), 3}}}),
    boss_mix(4, {{{species::boss_pet(2), 3}}}),
    boss_mix(5, {{{species::boss_pet(2), 3}}}),
    boss_mix(6, {{{species::boss_pet(2), 3}}}),
    {item::slime_core, four_elements, species::event_slime, spr::mix_effect_move3},
    ascension(element::fire, 1),
    ascension(element::water, 2),
    ascension(element::bolt, 2),
    ascension(element::wind, 2),
});

// The oldest that will do; none unless all are there.
std::vector<unit_pet*> gather(game& game, const ingredients& wanted) {
    std::vector<unit_pet*> found;
    // Each entry is copied, so counting down leaves the table alone.
    for (auto [num, missing] : wanted) {
        for (auto& pet : game.all<unit_pet>()) {
            // Unused slots have count 0 and match nobody. A species may fill just one slot of a
            // mix, or the same pet would be found twice.
            if (missing == 0 || pet.num != num || !pet.full_grown()) continue;
            found.push_back(&pet);
            --missing;
        }
        if (missing > 0) return {};
    }
    return found;
}

} // namespace

bool mix_pets_with(game& game, item_id core) {
    const auto* mix = find_row(pet_mixes, &pet_mix::core, core);
    if (!mix) return false;
    const auto pets = gather(game, mix->wanted);
    if (pets.empty()) return false;
    for (auto* pet : pets) pet->leave_party();
    game.create<mix_effect_move>({}, mix->product, mix->swirl);
    return true;
}

} // namespace dornwick
