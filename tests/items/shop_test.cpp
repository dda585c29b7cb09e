/*
 * Walks through the shop's pages by tapping, buys goods by their sprite names and compares the
 * drops and the purse with what is expected. browsing_stage opens a page and makes a purchase;
 * expect_sales runs lists of fixed prices through it, while random draws are checked for their
 * price and, separately, for the bounds of their prize tables. The last tests unlock the code
 * prompt on the third page and check what the codes grant.
 */
#include "items/shop/browser.h"

#include "items/get_item.h"
#include "items/shop/developer.h"
#include "items/shop/draws.h"
#include "items/shop/goods.h"
#include "items/shop/keys.h"
#include "support/shopping.h"
#include "units/unit_pet.h"

namespace dornwick {

namespace {

using counts = std::map<int, whole>;

constexpr point back{140, 150};
constexpr point forward{180, 150};

struct browsing_stage : shop_stage {
    explicit browsing_stage(int page) {
        visit(zone::shop);
        // The shop opens on page 1, so page 3 takes two taps forward.
        for (int turned = 1; turned < page; ++turned) tap(forward);
    }
    // Returns the amounts dropped by item id. The map is empty after a refusal, but also after a
    // sale that changes only the state, so callers check the purse as well. Sweeping removes the
    // drops, which keeps them out of the next purchase's result.
    counts buy(std::string_view goods) {
        tap(named(goods)).ok();
        return sweep_drops();
    }
    void tap_entry(int times) {
        for (int taps = 0; taps < times; ++taps) tap({23, 160});
    }
    // Taps until the prompt opens, so it works whatever number of taps was counted before. It must
    // be called on the third page, since elsewhere the loop would not end.
    void enter_code(const std::string& code) {
        while (!game().prompt()) tap_entry(1);
        finger().answer(code);
    }
};

// The drops stay empty for goods that only change the state.
struct sale {
    std::string_view goods;
    whole price;
    counts drops;
};

// Each is refused one short of its price and then sold for exactly that.
void expect_sales(browsing_stage& play, whole game_state::*purse, const std::vector<sale>& sales) {
    for (const auto& [goods, price, drops] : sales) {
        SCOPED_TRACE(goods);
        // Leather at 100000 is tried with 99999 first: no drops, the purse untouched and both
        // texts of the box filled in.
        play.state().*purse = price - 1;
        EXPECT_EQ(play.buy(goods), counts{});
        EXPECT_EQ(play.state().*purse, price - 1);
        EXPECT_NE(play.game().asked.ims, "");
        EXPECT_NE(play.game().asked.ims2, "");

        // With exactly the price in the purse, a sale that charges too little leaves a remainder
        // and fails the check for zero.
        play.state().*purse = price;
        EXPECT_EQ(play.buy(goods), drops);
        EXPECT_EQ(play.state().*purse, 0);
    }
}

} // namespace

TEST(shop, pages_turn_round_and_replace_what_is_on_them) {
    browsing_stage play{1};
    EXPECT_EQ(play.count<parent_shop_item>(), 9);
    // Going back from page 1 leads to the developer page, and one step forward from there leads to
    // page 1 again, so the pages form a ring of three.
    play.tap(back);
    EXPECT_EQ(play.count<parent_shop_item>(), 0);
    EXPECT_EQ(play.count<developer>(), 1);
    play.tap(forward).tap(forward);
    EXPECT_EQ(play.count<parent_shop_item>(), 20);
    EXPECT_EQ(play.count<developer>(), 0);

    // A handle turns false once its actor is gone, which shows that the old goods were removed and
    // not merely covered.
    const handle<actor> before = play.named("shop_bait");
    play.tap({160, 150});
    EXPECT_EQ(play.the<next>().next_num, 1);
    EXPECT_FALSE(before);
}

TEST(shop, the_first_page_sells_materials_for_gold_and_keys_for_cash) {
    browsing_stage play{1};
    expect_sales(play, &game_state::gold,
                 {{"shop_leather", 100000, {{4000014, 100}}},
                  {"shop_bronze_bar", 10000, {{4000019, 1}}},
                  {"shop_silver_bar", 100000, {{4000018, 1}}},
                  {"shop_gold_bar", 1000000, {{4000017, 1}}}});
    // Each package holds two keys of one kind and one of each of the next two; the following
    // package starts one kind higher.
    expect_sales(play, &game_state::cash,
                 {{"shop_key_package1", 4, {{5000004, 2}, {5000005, 1}, {5000006, 1}}},
                  {"shop_key_package2", 10, {{5000005, 2}, {5000006, 1}, {5000007, 1}}},
                  {"shop_key_package3", 30, {{5000006, 2}, {5000007, 1}, {5000008, 1}}}});
}

TEST(shop, the_second_page_sells_goods_and_services_for_cash) {
    browsing_stage play{2};
    expect_sales(
        play, &game_state::cash,
        {{"item_money_box1", 10, {{5000002, 180000}}},
         {"item_money_box2", 50, {{5000002, 1000000}}},
         {"shop_starter_package1",
          30,
          {{5000002, 150000}, {2000006, 1}, {2000016, 1}, {2000026, 1}, {2000036, 1}, {2000038, 1}, {1000066, 1}}},
         {"shop_starter_package2", 60, {{5000002, 300000}, {2000010, 1}, {2000020, 1}, {2000030, 1}, {2000040, 1}}},
         {"shop_event_mix1", 85, {{3000012, 1}}},
         {"shop_potion_drop", 28, {{3000024, 1}}},
         {"shop_potion_exp", 28, {{3000025, 1}}},
         {"shop_ticket_boss", 10, {{5000003, 10}}},
         {"shop_item_box_expansion", 5, {{3000039, 1}}},
         {"shop_friend_box_expansion", 10, {{3000040, 1}}},
         {"shop_bait", 10, {{3000052, 100}}},
         {"shop_odd_stone1", 15, {{3000031, 10}}},
         {"shop_odd_stone2", 90, {{3000032, 10}}},
         {"shop_mystery_red_stone", 100, {{4000016, 10}}},
         {"item_ore_box1", 10, {{4000001, 500}}},
         {"shop_ticket_boss_max", 10, {}},
         {"shop_hunting_repeat", 28, {}},
         {"shop_auto_skill", 28, {}},
         {"shop_ticket_wave", 3, {}}});
    // The last four goods on the list drop nothing, so their effect is read from the state.
    EXPECT_EQ(play.state().boss_replay_number_max, 11);
    EXPECT_EQ(play.state().hunting_repeat_keep_time, 108000);
    EXPECT_EQ(play.state().auto_skill_time, 108000);
    EXPECT_EQ(play.state().wave_replay_number, 3);
}

TEST(shop, every_draw_and_key_box_pays_one_prize_for_its_price) {
    struct draw {
        std::string_view goods;
        whole game_state::*purse;
        whole price;
    };
    browsing_stage play{1};
    // Only the first row has to name its type: the list's element type is deduced from it, and the
    // bare rows convert to it.
    for (const auto& [goods, purse, price] : {draw{"shop_fishing_coin", &game_state::fishing_coin, 10},
                                              {"shop_memory_point", &game_state::memory_point, 30},
                                              {"shop_egg_box1", &game_state::gold, 100000},
                                              {"item_item_box1", &game_state::gold, 5000000},
                                              {"shop_box", &game_state::item_key_normal, 1},
                                              {"shop_box2", &game_state::item_key_rare, 1},
                                              {"shop_box3", &game_state::item_key_epic, 1},
                                              {"shop_box4", &game_state::item_key_unique, 1},
                                              {"shop_box5", &game_state::item_key_legend, 1}}) {
        SCOPED_TRACE(goods);
        // Enough for one purchase but one short of two. The coin draw starts with 19, pays 10, and
        // must be refused with the 9 left.
        play.state().*purse = 2 * price - 1;
        // Counts distinct item ids and not amounts, since the prize itself is random.
        EXPECT_EQ(play.buy(goods).size(), 1U);
        EXPECT_EQ(play.buy(goods).size(), 0U);
        EXPECT_EQ(play.state().*purse, price - 1);
    }

    // Soul points are fractional, so they don't fit the table's whole purses. The first draw takes
    // 100 of 199.5; the refusal then has to show the rest with two decimals.
    play.state().soul_point = 199.5;
    EXPECT_EQ(play.buy("shop_soul_point").size(), 1U);
    EXPECT_EQ(play.buy("shop_soul_point").size(), 0U);
    EXPECT_TRUE(play.game().asked.ims2.ends_with(":99.50"));
}

TEST(shop, a_draw_on_a_bound_belongs_to_the_row_below_it) {
    // Checks each row from its first draw to its bound. With bounds 60 and 80, draws 0 and 60 must
    // agree, 60 and 60.01 must differ, and 60.01 must agree with 80. The last row runs on to
    // 99.999 and must not be an empty prize.
    const auto expect_bounds = [](auto prize_for, std::initializer_list<double> bounds) {
        double from = 0;
        for (const double bound : bounds) {
            EXPECT_EQ(prize_for(from), prize_for(bound)) << bound;
            EXPECT_NE(prize_for(bound), prize_for(bound + 0.01)) << bound;
            from = bound + 0.01;
        }
        EXPECT_EQ(prize_for(from), prize_for(99.999));
        EXPECT_NE(prize_for(from), prize{});
    };
    expect_bounds(fishing_coin_prize, {60, 80, 85, 95});
    expect_bounds(soul_point_prize, {30, 50, 75, 85, 95});
    expect_bounds(egg_box_prize, {30, 65, 85, 97});
    expect_bounds(item_box_prize, {25, 50, 75});
    // Fixing the kind of box leaves a function of the draw alone, which is what expect_bounds
    // calls.
    expect_bounds(std::bind_front(key_box_prize, message::key_box_normal), {80});
    expect_bounds(std::bind_front(key_box_prize, message::key_box_rare), {75, 95});
    expect_bounds(std::bind_front(key_box_prize, message::key_box_epic), {75, 95});
    expect_bounds(std::bind_front(key_box_prize, message::key_box_unique), {75});
    expect_bounds(std::bind_front(key_box_prize, message::key_box_legend), {60, 90});
}

TEST(shop, goods_that_were_turned_down_are_not_bought_with_the_next) {
    browsing_stage play{2};
    // Enough for the potion at 28 and the bait at 10 together, so a potion still on order would
    // show up in the drops and not fail for lack of cash.
    play.state().cash = 100;
    play.tap(play.named("shop_potion_exp")).no();
    EXPECT_EQ(play.buy("shop_bait"), (counts{{3000052, 100}}));
}

TEST(shop, the_meat_cap_sells_out_at_twenty) {
    browsing_stage play{2};
    play.state().cash = 100;
    // The box names the present cap of 19 and its OK raises it to 20. At 20 a tap opens no box,
    // though cash for another is left.
    play.state().boss_replay_number_max = 19;
    play.buy("shop_ticket_boss_max");
    EXPECT_TRUE(play.game().asked.ims2.ends_with(":19"));
    EXPECT_FALSE(play.tap(play.named("shop_ticket_boss_max")).asking());
}

TEST(shop, the_boss_pets_must_be_earned_and_stay_out_of_sight) {
    browsing_stage play{2};
    play.state().cash = 130;
    // One map short of 10 is enough for a refusal, even with the full price at hand.
    play.state().map_open = {10, 10, 10, 9, 10};
    EXPECT_EQ(play.buy("shop_starter_package3"), counts{});
    EXPECT_EQ(play.state().cash, 130);

    play.state().map_open[3] = 10;
    expect_sales(play, &game_state::cash, {{"shop_starter_package3", 130, {{5000002, 600000}}}});
    EXPECT_EQ(play.count<unit_pet>(), 2);
    // The pets are placed below the lower edge of the screen. They are no drops either, which is
    // why the sale above lists only the gold.
    for (const auto& pet : play.game().all<unit_pet>()) EXPECT_GT(pet.box().top, screen_size.y);
}

TEST(developer, the_thirty_first_quick_tap_asks_and_a_wrong_code_grants_nothing) {
    browsing_stage play{3};
    play.tap_entry(20);
    // The pause has to reset the count. If the first 20 taps still counted, the prompt would open
    // on the eleventh of the next 30.
    play.step(210);
    play.tap_entry(30);
    EXPECT_FALSE(play.game().prompt());
    play.tap_entry(1);
    ASSERT_TRUE(play.game().prompt());
    // The code differs from an accepted one only by the blank at its end, so the comparison must
    // be exact.
    play.finger().answer("384750kq862 ");
    EXPECT_EQ(play.count<drop_item>(), 0);
}

TEST(developer, each_code_has_its_own_grant) {
    // All codes are entered in one game, so pets add up: 11 after the first, 21 after the third.
    // Drops are swept after each code and are counted separately.
    browsing_stage play{3};
    play.enter_code("384750kq862");
    EXPECT_EQ(play.state().gold, 1'000'000'000);
    EXPECT_EQ(play.count<unit_pet>(), 11);
    EXPECT_EQ(play.sweep_drops().size(), 96U);

    play.enter_code("384750kqq862");
    EXPECT_EQ(play.state().map_open.back(), 10);
    // Looking up a name throws when no such actor exists, so this checks that the portal is there.
    EXPECT_NO_THROW(play.named("portal_tst"));
    EXPECT_EQ(play.sweep_drops().size(), 16U);

    play.enter_code("384750kqqq862");
    // The gold is set and not added, as the first code had left a thousand million.
    EXPECT_EQ(play.state().gold, 100'000);
    EXPECT_EQ(play.count<unit_pet>(), 21);
    EXPECT_EQ(play.sweep_drops().size(), 33U);

    play.enter_code("384750kqqqq862");
    for (const auto& pet : play.game().all<unit_pet>()) EXPECT_TRUE(pet.full_grown());
    EXPECT_EQ(play.sweep_drops().size(), 5U);
}

} // namespace dornwick
