
/*
 * Visits the costume shop with a prepared state, taps cards, answers the box and reads the state
 * back. A costume's place in costume_list holds 1 once it is owned, and the first card is the
 * first place.
 */
#include "support/shopping.h"
#include "units/unit_pet.h"

namespace dornwick {

TEST(costumes, the_shop_brings_an_old_list_up_to_date) {
    // A 4 becomes 0 and a 2 becomes 1. Short lists are filled up to 16 places, while one of 17
    // keeps its length.
    for (const auto& [saved, opened] : {std::pair{"4", "0000000000000000"},
                                        {"02001", "0100100000000000"},
                                        {"00000000000000002", "00000000000000001"}}) {
        shop_stage play;
        play.state().costume_list = saved;
        EXPECT_EQ(play.visit(zone::costumes).state().costume_list, opened);
    }
}

TEST(costumes, each_is_paid_in_its_own_currency) {
    shop_stage play;
    auto& state = play.visit(zone::costumes).state();
    // Half a point short: the box shows the balance against the price, and ok buys nothing.
    state.soul_point = 999.5;
    play.tap_card(5).ok();
    EXPECT_TRUE(play.game().asked.ims2.ends_with("999.50/1000"));
    EXPECT_EQ(state.owned_costumes(), 0);

    state.fishing_coin = 300;
    state.gold = 1'000'000;
    state.soul_point = 1000;
    state.cash = 20;
    for (const int costume : {1, 4, 5, 6}) play.tap_card(costume).ok();
    EXPECT_EQ(state.costume_list, "1001110000000000");
    EXPECT_EQ(state.fishing_coin + state.gold + state.cash, 0);
    EXPECT_EQ(state.soul_point, 0);
    EXPECT_FALSE(play.tap_card(1).asking()); // owned, but there is nobody to wear it
}

TEST(costumes, ok_buys_the_one_that_the_box_was_opened_for) {
    shop_stage play;
    play.state().gold = 50'000;
    // The tap in between lands elsewhere in the shop while the box is open and must not change the
    // choice.
    play.visit(zone::costumes).tap_card(2).tap({145, 56}).step().ok();
    EXPECT_EQ(play.state().costume_list, "0100000000000000");
}

TEST(costumes, one_pet_at_a_time_wears_a_costume_and_leads) {
    shop_stage play;
    play.state().costume_list = "11";
    play.visit(zone::costumes);
    auto& first = create_unit_pet(play.game(), species::first_pet, {80, 0});
    auto& second = create_unit_pet(play.game(), species::first_pet, {280, 0});
    play.tap_card(2).ok();
    EXPECT_TRUE(first.is_leader());

    // The double tap makes second the one to be dressed, and the costume leaves first.
    play.double_tap(second);
    play.tap_card(2).ok();
    EXPECT_FALSE(first.unit_costume());
    EXPECT_TRUE(second.is_leader());

    play.tap_card(1).ok(); // any owned costume takes off the one worn
    EXPECT_FALSE(second.unit_costume());
    EXPECT_EQ(play.state().costume_leader, 2);
}

} // namespace dornwick
