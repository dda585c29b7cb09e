/*
 * Plays the fishing through its one button, whose meaning depends on the phase: it casts when
 * idle, cancels while waiting, opens the gauge at a bite and strikes while the gauge runs. The
 * tests check what bait a cast costs, how the strike's distance sets the grade, and how grades
 * drive combos and coins. Packs of monsters and the gifts of the cat are covered last.
 */
#include "activities/fishing/fishing_control.h"
#include "activities/fishing/fishing_info.h"
#include "activities/fishing/fishing_npc.h"
#include "activities/hunting/icon_row.h"
#include "items/get_item.h"
#include "persistence/load.h"
#include "support/outing.h"
#include "units/unit_mob.h"
#include "units/unit_pet.h"

namespace dornwick {

namespace {

constexpr item_id golden_bait = item::bait(5);

class fishing_trip : public outing {
public:
    // The bait is put in the bag and selected before the visit, so the first press of the button
    // can already cast.
    explicit fishing_trip(whole baits) {
        game().create<get_item>({400, 100}, item_record{golden_bait}, baits);
        state().fishing_consume_num = golden_bait;
        visit(4);
    }

    cast_phase phase() { return the<fishing_control>().phase(); }
    stage& press_button() { return tap(the<fishing_control>()); }
    // Expects the idle phase, since its single press has to be the one that casts.
    stage& wait_for_bite() {
        return press_button().step_until([&] { return phase() == cast_phase::bite; });
    }
    // A whole cast, struck that far from the fish.
    void fish(double gap) {
        // The press at the bite creates the effect with the gauge. Moving its target to x + gap
        // fixes the distance before the second press strikes, so the grade does not hang on the
        // moment of the press.
        wait_for_bite();
        auto& fish = press_button().the<fishing_effect>();
        fish.target_move = fish.x + gap;
        press_button();
    }
};

} // namespace

TEST(fishing, a_bite_eats_the_bait_for_good_and_a_cancelled_cast_does_not) {
    fishing_trip play{2};
    play.press_button();
    // The second press comes before any bite and calls the cast off, so both baits remain.
    play.press_button();
    EXPECT_EQ(play.count<fishing_effect>(), 0);
    EXPECT_EQ(play.the<get_item>().item_num, 2);

    // A bite left unanswered for 100 frames falls back to idle. The bait is gone by then, and it
    // is still gone after a relaunch without a save by the test.
    play.wait_for_bite().step(100);
    EXPECT_EQ(play.phase(), cast_phase::idle) << "the fish gets away";
    continue_saved_game(play.relaunch().game());
    EXPECT_EQ(play.the<get_item>().item_num, 1);
}

TEST(fishing, the_marker_sweeps_until_the_strike_and_no_cast_follows_the_last_bait) {
    fishing_trip play{1};
    play.wait_for_bite();
    const auto& gauge = play.press_button().the<fishing_effect>();
    // The target has to reach 245, then 77, then 245 again, each within 50 frames, which shows a
    // full sweep both ways. A further 100 frames do not end the gauge; only a strike does.
    for (const double end : {245, 77, 245}) play.step_until([&] { return gauge.target_move == end; }, 50);
    EXPECT_EQ(play.step(100).the<fishing_control>().phase(), cast_phase::gauge);

    play.press_button().step(60);
    // The single bait went with the bite, so this press opens no new effect.
    EXPECT_EQ(play.press_button().count<fishing_effect>(), 0);
}

TEST(fishing, strikes_are_graded_by_their_gap) {
    using enum strike_grade;
    // Each grade is tested at the edges of its range: up to 1 is perfect, 2 to 3 great, 4 to 10
    // good, 11 to 14 poor, and 15 a miss.
    for (const auto& [gap, grade] :
         {std::pair{1, perfect}, {2, great}, {3, great}, {4, good}, {10, good}, {11, poor}, {14, poor}, {15, miss}}) {
        EXPECT_EQ(grade_of_strike(gap), grade) << gap;
    }
    EXPECT_EQ(catch_factor(12, miss), 0);
    EXPECT_DOUBLE_EQ(catch_factor(12, perfect), 18.2);
}

TEST(fishing, a_combo_pays_at_five_ten_and_every_further_ten_only) {
    fishing_trip play{100};
    const std::map<int, int_range> paid{{5, {1, 2}}, {10, {3, 6}}, {20, {10, 20}}, {30, {10, 20}}};
    for (int combo = 1; combo <= 31; ++combo) {
        // A gap of 2 is great, which raises the combo without the coin that a perfect strike
        // brings.
        play.fish(2);
        // Emptying the purse after each cast leaves only the payment of that one combo to compare.
        const whole coins = std::exchange(play.state().fishing_coin, 0);
        const auto [least, most] = paid.contains(combo) ? paid.at(combo) : int_range{};
        EXPECT_TRUE(coins >= least && coins <= most) << coins << " coins at " << combo;
    }
    EXPECT_NE(find_item(play.game(), item::exp_ticket_1), nullptr);
}

TEST(fishing, the_third_good_strike_in_a_row_ends_the_combo) {
    fishing_trip play{100};
    // A good strike (gap 8) holds the combo, but the third in a row sets it to 0. The great strike
    // in fourth place starts that count afresh, so two more good ones still leave 2. A poor strike
    // (gap 12) ends the combo at once.
    for (const auto& [gap, combo] :
         {std::pair{0, 1}, {8, 1}, {8, 1}, {2, 2}, {8, 2}, {8, 2}, {8, 0}, {2, 1}, {12, 0}}) {
        play.fish(gap);
        EXPECT_EQ(play.the<fishing_info>().fishing_combo, combo);
    }
    EXPECT_EQ(play.state().fishing_coin, 1) << "for the perfect one";
    EXPECT_EQ(play.state().fishing_combo_record, 2);
}

TEST(fishing, monster_mode_raises_a_pack_that_interrupts_the_fishing) {
    fishing_trip play{100};
    play.the<unit_pet>().unit_lv = 100;
    play.tap({17, 52});
    // Whether a cast raises a pack is left to chance, so the loop gives it up to fifty casts and
    // stops at the first monster.
    for (int casts = 0; casts < 50 && play.count<unit_mob>() == 0; ++casts) play.fish(8);
    EXPECT_GE(play.count<unit_mob>(), 18);
    EXPECT_EQ(play.the<unit_mob>().unit_lv, 60);
    EXPECT_EQ(play.count<hunting_escape>(), 1);
    // While the pack stands, the button does not cast and the phase stays idle.
    play.press_button();
    EXPECT_EQ(play.phase(), cast_phase::idle);
    EXPECT_EQ(play.win().count<hunting_escape>(), 0);

    // Without a pet to fight, twenty more casts raise no monster.
    play.the<unit_pet>().destroy();
    for (int casts = 0; casts < 20; ++casts) play.fish(8);
    EXPECT_EQ(play.count<unit_mob>(), 0);
}

TEST(fishing, the_cat_gives_each_gift_once_its_level_is_reached) {
    fishing_trip play{1};
    play.state().fishing_lv = 19;
    play.step();
    for (int taps = 0; taps < 4; ++taps) play.tap(play.the<fishing_npc>());
    EXPECT_EQ(play.heard(sound::fishing_cat), 4);
    // The bait stack from the constructor is one of the three, so four taps brought two gifts;
    // every tap still moved the speech on and made its sound.
    EXPECT_EQ(play.count<get_item>(), 3);
    EXPECT_NE(find_item(play.game(), item::equipment(33)), nullptr);
    EXPECT_EQ(play.state().fishing_speech, 4);
}

} // namespace dornwick
