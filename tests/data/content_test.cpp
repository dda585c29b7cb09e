// The shipped tables, checked against each other and against what the code expects of them.
#include "balance/market.h"
#include "balance/trials.h"
#include "items/loot.h"
#include "items/making/recipes.h"
#include "items/sale.h"
#include "support/stage.h"
#include "units/attacks/attack_kinds.h"
#include "units/buffs/buff_kind.h"
#include "units/skill_books/item_skill_book.h"

#include <algorithm>
#include <fmt/format.h>
#include <set>

namespace dornwick {
namespace {

const tables& data() {
    return shipped_tables();
}

bool is_buff(int id) {
    // A table can hold a number that names no buff, so the index is held against the count.
    return index_of(buff_kind{id}) < buff_kind_count;
}

std::vector<trade> all_trades() {
    // Shop trades and recipes go into one list, so that the search for obtainable items and the
    // profit check treat them alike.
    auto trades = shop_trades(data());
    std::ranges::copy(recipe_trades(data()), std::back_inserter(trades));
    return trades;
}

// The code computes ids from element, class and rank, so every series must be without a gap.
TEST(content, has_every_row_that_the_code_can_name) {
    for (const int last : {1000082, 2000081, 3000053, 4000028, 5000008}) {
        // The division drops the last three digits, so 1000082 gives the series from 1000001 to
        // 1000082.
        for (int id = last / 1000 * 1000 + 1; id <= last; ++id) {
            EXPECT_TRUE(data().table_item.contains(item_id{id})) << id;
        }
    }
    // Species are walked as plain numbers, so the ids from the first end to the last, both
    // included, have to be consecutive.
    for (auto id = species::first_monster; id <= species::fishing_monster; id = species_id{static_cast<int>(id) + 1}) {
        EXPECT_TRUE(data().table_unit.contains(id)) << static_cast<int>(id);
    }
    for (const auto& kind : attack_kinds()) EXPECT_TRUE(data().table_attack.contains(kind.row_id())) << kind.number;
    for (const challenge& goal : all_challenges()) {
        if (goal.held_in == venue::mine) continue;
        // A name without a row reads blank, with 0 here, so this also shows that the row is there.
        EXPECT_GT(data().table_stage_mob.named(goal.name()).groups.front().mob_min, 0) << goal.name();
    }
    EXPECT_EQ(data().table_stage_mob.named("fire1").groups.front().mob_id, species::first_monster);
}

TEST(content, names_only_ids_sprites_and_attacks_that_exist) {
    for (const auto& row : data().table_item.rows()) {
        // Frames count from 0, so an image equal to the number of frames is already past the end.
        EXPECT_LT(row.image, info(row.sprite).frames) << row.name;
        // Checked both ways: an egg must hatch a known species, and any other item must hatch
        // none.
        EXPECT_EQ(data().table_unit.contains(row.hatch), kind_of(row.id) == item_kind::egg) << row.name;
    }
    for (const auto& row : data().table_item_mix.rows()) {
        // A mix row names its product. A row of another type draws one, so a draw has to be known
        // for its id.
        EXPECT_TRUE(row.type == "mix" ? data().table_item.contains(row.item) : random_product_of(row.id, 0).has_value())
            << row.name;
        for (const grant& material : row.materials) EXPECT_TRUE(data().table_item.contains(material.id)) << row.name;
    }
    for (const auto& row : data().table_unit.rows()) {
        SCOPED_TRACE(row.name);
        for (const spr picture : {row.spr_stop, row.spr_run, row.spr_att1, row.spr_att2}) EXPECT_NE(picture, no_sprite);
        for (const auto& slot : row.attacks) EXPECT_NE(find_attack_kind(slot.kind), nullptr);
        EXPECT_TRUE(row.passive == 0 || is_buff(row.passive));
    }
    for (const auto& row : data().table_stage_mob.rows()) {
        for (const auto& group : row.groups) {
            // A group that sends at most 0 monsters is unused, and its mob_id need not exist.
            EXPECT_TRUE(group.mob_max == 0 || data().table_unit.contains(group.mob_id)) << row.name;
        }
    }
    for (const auto& row : data().table_attack.rows())
        EXPECT_TRUE(row.buff_id == 0 || is_buff(row.buff_id)) << row.name;
}

// Some pictures, eggs and recipes are found by a number that the code computes.
TEST(content, has_what_the_code_finds_by_number) {
    // Costumes count from 1, so the number of icons is itself the last costume.
    for (int costume = 1; costume <= info(spr::costume_icons).frames; ++costume) {
        for (const auto* stem : {"stop", "run", "att_a_"}) {
            EXPECT_NE(find_sprite(fmt::format("spr_costume_{}{}", stem, costume)), no_sprite) << stem << costume;
        }
    }
    for (int index = 0; index < static_cast<int>(buff_kind_count); ++index) {
        // Index 0 is spr_buff1. The buff pictures must follow one another without a gap, or
        // counting on from the first would land on a wrong one.
        EXPECT_EQ(nth_after(spr::buff1, index), find_sprite(fmt::format("spr_buff{}", index + 1)));
    }
    for (int index = 0; index < element_count; ++index) {
        const auto kind = static_cast<element>(index);
        for (int class_ = 1; class_ <= 10; ++class_) {
            // An egg's id is computed from element and class, and its row must hatch the species
            // computed from the same pair.
            const auto egg = item::egg(kind, class_);
            EXPECT_EQ(data().table_item[egg].hatch, species::of(kind, class_)) << static_cast<int>(egg);
        }
    }
    EXPECT_EQ(data().table_item[item::special_egg].hatch, species::first_special);
    for (int id = 1000006; id <= 1000009; ++id) EXPECT_EQ(data().table_item_mix[id].type, "random") << id;
}

TEST(content, uses_every_attack_kind_and_gives_every_buff) {
    std::set<int> kinds;
    // Revival and the souls give these.
    std::set<buff_kind> buffs{buff_kind::revival_shield, buff_kind::soul_heal, buff_kind::soul_defence,
                              buff_kind::soul_attack, buff_kind::soul_skill};
    for (const auto& row : data().table_unit.rows()) {
        // The first attack counts whatever its rate, while the loop below adds the slots whose
        // rate is above 0.
        kinds.insert(row.attacks[0].kind);
        for (const auto& skill : row.attacks) {
            if (skill.rate > 0) kinds.insert(skill.kind);
        }
        if (is_buff(row.passive)) buffs.insert(buff_kind{row.passive});
    }
    for (const auto& kind : attack_kinds()) {
        const auto& row = data().table_attack[kind.row_id()];
        // A kind that no species uses may still belong to a skill.
        EXPECT_TRUE(kinds.contains(kind.number) || is_skill(skill_id{row.id})) << row.name;
        if (row.buff_rate > 0) buffs.insert(buff_kind{row.buff_id});
    }
    // A buff given by several sources is in the set once, so the sizes are equal when none is
    // missing.
    EXPECT_EQ(buffs.size(), buff_kind_count);
}

// The last class of the special pets ends their tree, as class 10 ends an element's, though it can be armed: a pair of
// them is disarmed, like any pair of special pets without a common mix item. Nothing makes the miners pets.
bool ends_its_tree(const species_row& row) {
    return (row.type == species_type::special && row.class_ == 3) || row.type == species_type::mine;
}

TEST(content, gives_a_result_to_every_species_that_can_be_armed) {
    for (const auto& row : data().table_unit.rows()) {
        const bool can_be_armed = row.class_ < 10 && !is_boss(row.type) && row.type != species_type::event;
        if (!can_be_armed || ends_its_tree(row)) continue;
        // The first mix has to be filled; later ones may be empty and are skipped below.
        EXPECT_NE(row.mixes.front().unit, species_id{}) << row.name;
        for (const auto& [worn, result] : row.mixes) {
            if (result == species_id{}) continue;
            EXPECT_EQ(data().table_unit[result].class_, row.class_ + 1) << row.name;
            // For special pets worn must be an item of the table, and for the others it must not
            // be one.
            EXPECT_EQ(data().table_item.contains(worn), row.type == species_type::special) << row.name;
        }
    }
}

TEST(content, has_a_use_for_every_material) {
    std::set<item_id> used;
    for (const auto& recipe : data().table_item_mix.rows()) {
        for (const grant& material : recipe.materials) used.insert(material.id);
    }
    for (const auto& row : data().table_item.rows()) {
        EXPECT_TRUE(kind_of(row.id) != item_kind::material || used.contains(row.id)) << row.name;
    }
}

// What monsters, the bin and the soul steal give, and all that can be bought or made from it without cash.
std::set<item_id> got_by_playing() {
    std::set<item_id> got{item::gold,         item::strengthen_stone, item::dark_shard,
                          item::material(12), item::material(15),     item::material(20),
                          item::bait(1),      item::soul_point,       item::memory_point};
    for (const auto& row : data().table_unit.rows()) {
        // A type without an element gives an empty kind and adds no egg.
        const auto kind = element_of(row.type);
        if (kind && egg_chance(*kind, row.class_) > 0)
            got.insert({item::egg(*kind, row.class_), item::egg_piece(*kind)});
    }
    const auto trades = all_trades();
    // A product can open a trade that stands earlier in the list, so passes are repeated until one
    // adds nothing. exchange stores the present size and hands back the one from before the last
    // pass; starting at 0 lets the first pass run.
    for (std::size_t before = 0; std::exchange(before, got.size()) < got.size();) {
        for (const trade& each : trades) {
            // got holds ids and no amounts, so one unit of a thing counts as enough of it. A trade
            // that asks for nothing is open from the start.
            if (!std::ranges::all_of(each.given, [&](const auto& part) { return got.contains(part.first); })) continue;
            for (const auto& part : each.got) got.insert(part.first);
        }
    }
    return got;
}

TEST(content, lets_every_recipe_be_made_and_every_mix_item_be_got_by_playing) {
    std::vector<item_id> needed{item::slime_core};
    for (int rank = 1; rank <= 6; ++rank) needed.push_back(item::boss_core(rank));
    for (const auto kind : {element::fire, element::water, element::bolt, element::wind}) {
        needed.push_back(item::ascension_core(kind));
    }
    for (const auto& row : data().table_unit.rows()) {
        for (const auto& rule : row.mixes) needed.push_back(rule.item);
    }
    for (const auto& recipe : data().table_item_mix.rows()) {
        for (const grant& material : recipe.materials) needed.push_back(material.id);
    }
    // Unused mix slots put the blank id into the list, and that is no item to be got.
    std::erase(needed, item_id{});

    const auto got = got_by_playing();
    for (const item_id id : needed) EXPECT_TRUE(got.contains(id)) << data().table_item[id].name;
}

// In gold. Cash counts for the most gold that it buys.
double price_of(const stock& goods) {
    constexpr double gold_per_cash = 20'000;
    // Cash is weighed by its own rate, so 2 cash count as much as 40'000 gold.
    double sum = count_of(goods, item::gold) + gold_per_cash * count_of(goods, item::cash);
    for (const auto& [id, count] : goods) sum += count * static_cast<double>(data().table_item[id].sell);
    return sum;
}

// With the dust, stones and points that the bin pays besides gold.
double worth_of(stock goods) {
    // Gold has to be read before the currencies are erased, since they do not go through the bin.
    // goods is a copy, so the caller's stock stays whole.
    const double gold = goods[item::gold];
    std::erase_if(goods, [](const auto& part) { return kind_of(part.first) == item_kind::currency; });
    return gold + price_of(bin_proceeds(data(), goods));
}

// No step gains anything, so no chain of steps does.
TEST(content, sells_nothing_that_is_bought_made_drawn_or_hatched_at_a_profit) {
    for (const trade& each : all_trades()) {
        // What comes out may be worth at most one gold more than what went in.
        EXPECT_LE(worth_of(each.got), price_of(each.given) + 1) << each.name;
    }
    for (const auto& egg : data().table_item.rows()) {
        if (kind_of(egg.id) != item_kind::egg) continue;
        stock for_the_pet;
        // A new id starts from 0, and an id that comes again is added to.
        for (const auto& [id, count] : pet_proceeds(egg.hatch)) for_the_pet[id] += static_cast<double>(count);
        // What the pet pays must not exceed the price of its egg unhatched, or hatching eggs would
        // be a source of gain.
        EXPECT_LE(price_of(for_the_pet), egg.sell) << egg.name;
    }
    constexpr int points_per_book = 10;
    // If a point sold at 5, for example, a book could pay at most 50.
    EXPECT_LE(skill_book_proceeds.count, points_per_book * data().table_item[item::skill_point].sell);
}

} // namespace
} // namespace dornwick
