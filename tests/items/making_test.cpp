/*
 * Plays crafting through the same taps a player makes. bench_stage stocks wood and nails, opens
 * the making zone and sets the quantity; a card tap then opens a box, and its OK takes the
 * materials and drops the product. Three small recipes stand in for the shipped ones, so the
 * counts can be worked out by hand. The last two tests read the shipped tables and the random
 * tiers directly.
 */
#include "items/making/item_mix_system.h"

#include "items/get_item.h"
#include "items/making/recipes.h"
#include "persistence/saved_game.h"
#include "support/shopping.h"

namespace dornwick {

namespace {

constexpr item_id wood{4000901};
constexpr item_id nails{4000902};
constexpr point next_type{27, 50};
constexpr point fewer{292, 29};
constexpr point more{292, 50};

// Built once and shared by the benches, hence const. Recipe 1000002 goes in before 1000001, yet
// the tests find the leather of 1000001 on card 1, so cards must not follow the order of adding.
const tables& workshop() {
    static const tables data = [] {
        tables made = shipped_tables();
        made.table_item.add({.id = wood, .name = "wood", .comment = {}, .stats = {}});
        made.table_item.add({.id = nails, .name = "nails", .comment = {}, .stats = {}});
        made.table_item_mix = {};
        made.table_item_mix.add({1000002, "sword", "mix", item::equipment(8), {{wood, 1}}});
        made.table_item_mix.add({1000001, "hide", "mix", item::leather, {{wood, 3}, {nails, 1}}});
        made.table_item_mix.add({1000006, "surprise", "random", {}, {{wood, 1}}});
        return made;
    }();
    return data;
}

struct bench_stage : shop_stage {
    bench_stage(whole planks, int quantity) : shop_stage(1, workshop()) {
        give(wood, planks);
        give(nails, 5);
        visit(zone::making);
        // The quantity starts at 1, so 4 takes three taps.
        for (int set = 1; set < quantity; ++set) tap(more);
    }
    void give(item_id id, whole count) { game().create<get_item>({400, 100}, item_record{id}, count); }
    whole held(item_id id) { return find_item(game(), id) ? find_item(game(), id)->item_num : 0; }
};

} // namespace

TEST(making, takes_the_materials_of_every_craft_drops_one_stack_and_saves) {
    bench_stage play{12, 4};
    play.tap_card(1);
    EXPECT_EQ(play.asking(), message::make_item);
    // Reads held/needed: four crafts need 4 x 3 = 12 wood and 4 x 1 = 4 nails, which leaves one of
    // the five nails.
    EXPECT_EQ(play.game().asked.ims2, "wood 12/12개#nails 5/4개#");
    EXPECT_EQ(play.ok().count<drop_item>(), 1);

    reload(play);
    EXPECT_EQ(find_item(play.game(), wood), nullptr);
    EXPECT_EQ(play.held(nails), 1);
    EXPECT_EQ(play.held(item::leather), 4);
}

TEST(making, one_short_only_shows_the_list_and_an_empty_cell_nothing) {
    bench_stage play{11, 4};
    // Card 3 is empty because the third recipe is of type "random" and not on this page.
    EXPECT_FALSE(play.tap_card(3).asking());
    EXPECT_EQ(play.tap_card(1).asking(), message::notice);
    play.ok();
    EXPECT_EQ(play.held(wood), 11);
    EXPECT_EQ(play.count<drop_item>(), 0);
}

TEST(making, ok_looks_the_materials_up_again) {
    bench_stage play{3, 1};
    play.tap_card(1);
    play.give(wood, 3); // absorbs the stack that the box has listed
    play.ok();
    EXPECT_EQ(play.held(wood), 3);

    play.tap_card(1);
    // The first craft left 4 nails, so this empties the stack while the box is open. The OK must
    // then refuse as a whole and leave the wood alone.
    find_item(play.game(), nails)->take(4);
    play.ok();
    EXPECT_EQ(play.held(wood), 3);
    EXPECT_EQ(play.held(item::leather), 1);
}

TEST(making, equipment_comes_piece_by_piece_whether_fixed_or_drawn) {
    bench_stage play{6, 3};
    play.tap_card(2).tap({55, 55}).step().ok(); // a card that shows beside the box changes nothing
    EXPECT_EQ(play.sweep_drops(), (std::map<int, whole>{{1000008, 3}}));

    play.tap(next_type);
    // The quantity of 3 outlasts both the craft and the change of type, so this uses up the other
    // three wood.
    play.tap_card(1).ok();
    EXPECT_EQ(play.count<drop_item>(), 3);
    for (const auto& [id, count] : play.sweep_drops()) EXPECT_LE(id, 1000007);
    EXPECT_EQ(play.held(wood), 0);
}

TEST(making, a_held_button_repeats_from_the_fifteenth_frame_and_stays_within_bounds) {
    bench_stage play{1, 1};
    const int& quantity = play.the<item_mix_system>().mix_num;
    // Fewer at 1 stays at 1, so the press makes 2. Two frames past the fourteenth bring 4, and 200
    // more stop at 99.
    play.tap(fewer).finger().press(more);
    play.step(14);
    EXPECT_EQ(quantity, 2);
    play.step(2);
    EXPECT_EQ(quantity, 4);
    play.step(200);
    EXPECT_EQ(quantity, 99);
}

TEST(making, the_tiers_of_a_random_recipe_end_at_75_and_95) {
    EXPECT_EQ(random_product_of(1000008, 75)->pieces, prize::equipment({16, 12}));
    EXPECT_EQ(random_product_of(1000008, 75.01)->pieces, prize::equipment({17, 15}));
    EXPECT_EQ(random_product_of(1000008, 95)->pieces, prize::equipment({17, 15}));
    EXPECT_EQ(random_product_of(1000008, 95.01)->pieces, prize::equipment({55, 43}));
    EXPECT_FALSE(random_product_of(1000001, 0));
}

TEST(making, every_shipped_recipe_has_its_card) {
    // Cards are frames of one sprite, so a recipe added without its picture fails here.
    EXPECT_EQ(std::ssize(recipes_of_type(shipped_tables(), "mix")), info(spr::recipes_mix).frames);
    EXPECT_EQ(std::ssize(recipes_of_type(shipped_tables(), "random")), info(spr::recipes_random).frames);
}

} // namespace dornwick
