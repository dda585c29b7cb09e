/*
 * Plays the soul shop and the village through a stage: buttons are tapped or frames stepped, and
 * the game's state is read back. A tap in the shop only opens a question, so a purchase needs the
 * ok as well. The tests outside the shop step frames to see which pet the soul follows and when
 * its buff begins and ends. Only the last test skips the stage and asks power_of directly.
 */
#include "units/souls/soul.h"

#include "support/shopping.h"
#include "units/buffs/buff_kind.h"
#include "units/unit_mob.h"
#include "units/unit_pet.h"

namespace dornwick {

TEST(soul_shop, a_new_soul_replaces_the_old_one_but_only_when_paid_for) {
    shop_stage play;
    play.game().create<parent_soul>({}, soul_kind::healing, 7);
    // One short of the price of 500, so even a confirmed purchase changes nothing.
    play.state().gold = 499;
    play.visit(zone::soul_shop).tap(play.named("shop_soul4")).ok();
    EXPECT_EQ(play.the<parent_soul>().soul_lv, 7);

    play.state().gold = 600;
    play.tap(play.named("shop_soul2")).no().tap(play.named("shop_soul4")).ok();
    EXPECT_EQ(play.count<parent_soul>(), 1);
    EXPECT_EQ(play.the<parent_soul>().type_name(), "soul4");
    EXPECT_EQ(play.the<parent_soul>().soul_lv, 1);
    EXPECT_EQ(play.state().gold, 100);
}

TEST(soul_shop, each_level_costs_half_as_much_again_up_to_the_twentieth) {
    shop_stage play;
    auto& soul = play.game().create<parent_soul>({}, soul_kind::attack);
    auto& button = play.visit(zone::soul_shop).named("shop_soul5");
    // The price grows by half a level and is rounded: at level 3 it is 750 * 1.5 * 1.5 = 1687.5,
    // so 1688. Each row is tried one gold short, then with the exact price.
    for (const auto& [level, price] : {std::pair{1, 750}, {3, 1688}, {19, 1108419}}) {
        soul.soul_lv = level;
        play.state().gold = price - 1;
        play.tap(button).ok();
        EXPECT_TRUE(play.game().asked.ims2.ends_with(std::to_string(price)));
        ++play.state().gold;
        play.tap(button).ok();
        EXPECT_EQ(soul.soul_lv, level + 1);
        EXPECT_EQ(play.state().gold, 0);
    }
    // The loop has left the soul at level 20, where no amount of gold buys more.
    play.state().gold = 9'000'000;
    play.tap(button).ok();
    EXPECT_TRUE(play.game().asked.ims.ends_with(" Lv20"));
    EXPECT_EQ(play.state().gold, 9'000'000);
}

TEST(soul, circles_the_most_hurt_pet_and_stays_when_all_are_healed) {
    village_stage play;
    auto& soul = play.game().create<parent_soul>({}, soul_kind::defence);
    play.step();
    EXPECT_FALSE(soul.visible);

    auto& first = create_unit_pet(play.game(), species::first_pet, {40, 0});
    auto& second = create_unit_pet(play.game(), species::first_pet, {280, 0});
    // The pets start 240 apart, so a distance under 25 can't hold for both.
    const auto circles = [&](const unit_pet& pet) { return distance(soul.position(), pet.position()) < 25; };
    play.step(3);
    EXPECT_TRUE(soul.visible && circles(first));
    first.hp -= 1;
    second.hp -= 2;
    play.step();
    EXPECT_TRUE(circles(second));
    first.heal(9);
    second.heal(9);
    play.step();
    EXPECT_TRUE(circles(second));
    second.destroy();
    play.step();
    EXPECT_TRUE(circles(first));
}

TEST(soul, buffs_only_in_a_fight_and_for_longer_with_costumes) {
    village_stage play;
    play.state().costume_list = "111120";
    play.enter(room_id::normal).game().create<parent_soul>({}, soul_kind::healing);
    auto& pet = create_unit_pet(play.game(), species::first_pet, {40, 0});
    const auto buffed = [&] { return pet.buffs.has(buff_kind::soul_heal); };
    for (int second = 0; second < 60; ++second) ASSERT_FALSE((play.step(frames_per_second), buffed()));

    auto& dummy = create_unit_mob(play.game(), species::training_dummy, {280, 0});
    play.step_until(buffed);
    // Without an enemy the buff isn't renewed, so its end can be timed to within three frames of
    // five seconds.
    dummy.destroy();
    play.step(5 * frames_per_second - 3);
    EXPECT_TRUE(buffed());
    play.step(6);
    EXPECT_FALSE(buffed());
}

TEST(soul, its_chance_grows_more_slowly_from_level_nine) {
    EXPECT_EQ(power_of(soul_kind::skill, 9).chance, 50);
    // Eleven levels add 27.5, or 2.5 a level on average.
    EXPECT_EQ(power_of(soul_kind::skill, 20).chance, 77.5);
    EXPECT_EQ(power_of(soul_kind::skill, 20).seconds, 8.7);
    EXPECT_EQ(power_of(soul_kind::skill, 20).value, 10);
    EXPECT_EQ(power_of(soul_kind::skill, 21).chance, 0);
}

} // namespace dornwick
