/*
 * Decides what a killed monster leaves behind. drop_loot is the way in: it settles quests first,
 * then the drops tied to the species, then gold, and only in a basic hunt goes on to eggs, egg
 * pieces and bait. Every percentage is handed over in a call of its own, so one kill can leave
 * several things or none. The list of boss items serves both boss_item_of and the check that holds
 * back a second first-rank item.
 */
#include "units/monster_loot.h"

#include "core/game.h"
#include "core/tables.h"
#include "engine/rows.h"
#include "items/drop_item.h"
#include "items/get_item.h"
#include "items/loot.h"
#include "units/graves/grave_pet.h"
#include "units/unit_mob.h"
#include "units/unit_pet.h"

#include <algorithm>

namespace dornwick {

namespace {

// By the rank of the boss pet.
constexpr auto boss_items = std::to_array({item::equipment(42), item::equipment(78), item::equipment(79),
                                           item::equipment(80), item::equipment(81), item::equipment(82)});

struct chance_of {
    grant goods;
    double percent = 0;
};

// A row may fill fewer than three places. The rest stay at 0 percent, and drop_species_loot passes
// them on like the others.
struct species_loot {
    species_id of;
    std::array<chance_of, 3> drops;
};

constexpr auto loot_by_species = std::to_array<species_loot>({
    {species::boss_pet(1), {{{{item::boss_core(1)}, 6}, {{item::dark_shard, 1}, 50}}}},
    {species::boss_pet(2), {{{{item::boss_core(2)}, 1}, {{item::evolution_stone(2)}, 1}, {{item::dark_shard, 3}, 50}}}},
    {species::boss_pet(3),
     {{{{item::material(2)}, 0.7}, {{item::evolution_stone(3)}, 1}, {{item::dark_shard, 9}, 50}}}},
    {species::boss_pet(4),
     {{{{item::material(4)}, 0.7}, {{item::evolution_stone(4)}, 1}, {{item::dark_shard, 9}, 50}}}},
    {species::boss_pet(5),
     {{{{item::material(6)}, 0.7}, {{item::evolution_stone(5)}, 1}, {{item::dark_shard, 9}, 50}}}},
    {species::boss_pet(6),
     {{{{item::material(8)}, 0.7}, {{item::evolution_stone(6)}, 1}, {{item::dark_shard, 9}, 50}}}},
    {species::shallow_miner, {{{{item::material(15)}, 0.5}}}},
    {species::deep_miner, {{{{item::material(15)}, 1}}}},
    {species::fishing_monster, {{{{item::fishy_egg}, 1}}}},
});

// The gold bosses all drop the same things, the later ones more of them.
struct hoard {
    species_id of;
    double seed_2_percent;
    double seed_3_percent;
    double egg_percent;
    // Sets the amount of both the material and the skill points, so the fifth boss can leave 16 of
    // each.
    whole count;
};

constexpr auto hoards = std::to_array<hoard>({
    {species::boss_gold(1), 1.0, 0.2, 0.2, 1},
    {species::boss_gold(2), 1.2, 0.3, 0.4, 2},
    {species::boss_gold(3), 1.4, 0.4, 0.7, 4},
    {species::boss_gold(4), 1.6, 0.5, 1.0, 8},
    {species::boss_gold(5), 1.8, 0.6, 1.3, 16},
});
constexpr int purses_in_hoard = 15;

bool is_boss_item(item_id id) {
    return std::ranges::count(boss_items, id) > 0;
}

// Looks at what pets and graves wear as well as at items already collected or still lying about.
// Leaving out one of these places would let a second line of boss items start. Pets and graves are
// both read through record(), which lets one lambda serve them.
bool owns_boss_item(const game& game) {
    const auto is_one = [](const auto& item) { return is_boss_item(item.num); };
    const auto wears_one = [&](const auto& owner) {
        const pet_record& pet = owner.record();
        return pet.item_equip && is_one(*pet.item_equip);
    };
    return game.all<unit_pet>().find(wears_one) || game.all<grave_pet>().find(wears_one) ||
           game.all<get_item>().find(is_one) || game.all<drop_item>().find(is_one);
}

// The amount is drawn anew in each call: a unit_get_gold of 10 gives 10 to 20.
void drop_gold(unit_mob& monster, double percent) {
    const whole amount = monster.game().random.between(monster.unit_get_gold, 2 * monster.unit_get_gold);
    percent_create_item(monster, {item::gold, amount}, percent);
}

void drop_hoard(unit_mob& boss, const hoard& riches) {
    percent_create_item(boss, {item::seed_1}, 5);
    percent_create_item(boss, {item::seed_2}, riches.seed_2_percent);
    percent_create_item(boss, {item::seed_3}, riches.seed_3_percent);
    percent_create_item(boss, {item::special_egg}, riches.egg_percent);
    percent_create_item(boss, {item::material(12), riches.count}, 50);
    // Each purse has its own amount and its own 80 percent chance, so about 12 of the 15 appear on
    // average.
    for (int purse = 0; purse < purses_in_hoard; ++purse) drop_gold(boss, 80);
    percent_create_item(boss, {item::skill_point, riches.count}, 60);
}

void serve_quests(unit_mob& monster) {
    auto& state = monster.game().state;
    if (monster.num == species::first_monster) {
        // The egg and the completion hang on the same roll. A kill that fails it leaves quest 5
        // under way, and the next kill tries again.
        if (state.quest_under_way(5) && monster.game().random.chance(50)) {
            create_item(monster, {item::egg(element::fire, 1)});
            state.complete_quest(5);
        }
        state.complete_quest(3);
    }
    // The result of complete_quest decides about the stone, and the species test must stay in
    // front of it, or any kill would complete quest 18.
    if (monster.num == species::shallow_miner && state.complete_quest(18))
        create_item(monster, {item::strengthen_stone});
}

void drop_species_loot(unit_mob& monster) {
    if (monster.num == species::shallow_miner || monster.num == species::deep_miner) {
        // The amount grows with the species' maximum level: a max_lv of 50 gives 5 stones.
        percent_create_item(monster, {item::strengthen_stone, to_whole(monster.row.max_lv / 10.0)}, 10);
    }
    if (const auto* loot = find_row(loot_by_species, &species_loot::of, monster.num)) {
        for (const auto& [goods, percent] : loot->drops) percent_create_item(monster, goods, percent);
    }
    // Both table lookups are independent, and a species found in neither simply adds nothing here.
    if (const auto* riches = find_row(hoards, &hoard::of, monster.num)) drop_hoard(monster, *riches);
    // The other boss items evolve from this one, and a player gets only one line of them.
    if (monster.num == species::boss_pet(1) && !owns_boss_item(monster.game())) {
        percent_create_item(monster, {boss_items.front()}, 1);
    }
}

} // namespace

// Ranks count from 1 and the array from 0: boss_pet(3) gives boss_items[2], which is
// equipment(79). A species that is no boss pet of a listed rank gives nullopt.
std::optional<item_id> boss_item_of(species_id boss) {
    for (int rank = 1; rank <= std::ssize(boss_items); ++rank) {
        if (boss == species::boss_pet(rank)) return boss_items[rank - 1];
    }
    return std::nullopt;
}

void drop_loot(unit_mob& monster) {
    serve_quests(monster);
    drop_species_loot(monster);
    // Gold bosses get this chance too, on top of the purses in their hoard.
    drop_gold(monster, 20);
    if (!monster.game().basic_hunt()) return;
    get_item_egg(monster, monster.num);
    get_item_egg_piece(monster, monster.num);
    percent_create_item(monster, {item::bait(1)}, 5);
}

} // namespace dornwick
