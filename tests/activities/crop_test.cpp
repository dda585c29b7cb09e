/*
 * Follows crops from planting through growth to harvest, and across a restart of the game. The
 * tests set Remaining_time directly and then step whole seconds of frames, because growth shows
 * only as the game runs. Planting and harvesting both go through double taps, which need the
 * matching page in view.
 */
#include "activities/village/crop.h"

#include "core/scenery.h"
#include "items/drop_item.h"
#include "items/get_item.h"
#include "persistence/load.h"
#include "support/stage.h"

namespace dornwick {

TEST(crops, grow_by_the_second_in_every_room) {
    village_stage play;
    auto& crop = play.game().create<crop1>({}, 2, 14401);
    EXPECT_EQ(play.step().the<crop1>().image_index, 0);
    EXPECT_EQ(play.step(frames_per_second).the<crop1>().image_index, 1);
    // One frame and then one second of frames take two off the time, from 14401 to 14399, and the
    // picture changes from 0 to 1 within that second.
    EXPECT_EQ(crop.Remaining_time, 14399);

    play.enter(room_id::waiting_hunt);
    EXPECT_FALSE(crop.box().overlaps(play.game().view_area()));
    // With 1 left, the first second still shows picture 1 and only the following one shows picture
    // 2, so ripeness appears a second after the time has been set this low.
    crop.Remaining_time = 1;
    EXPECT_EQ(play.step(frames_per_second).the<crop1>().image_index, 1);
    EXPECT_EQ(play.step(frames_per_second).the<crop1>().image_index, 2);
    play.enter(room_id::village);
    EXPECT_TRUE(crop.box().overlaps(play.game().view_area()));
    EXPECT_LT(crop.depth, play.the<room_resource>().depth) << "or the newer scenery would cover it";
}

TEST(crops, the_field_holds_two_and_only_a_ripe_one_is_harvested) {
    village_stage play;
    const auto& seeds = play.game().create<get_item>({400, 60}, item_record{item::seed_1}, 3);
    play.game().view.x = page::items;
    // Three seeds meet room for two crops: the third double tap plants nothing and must leave its
    // seed in the stack.
    play.step().double_tap(seeds).double_tap(seeds).double_tap(seeds);
    EXPECT_EQ(play.count<crop1>(), 2);
    EXPECT_EQ(seeds.item_num, 1);

    play.game().view.x = page::field;
    auto& crop = play.the<crop1>();
    EXPECT_EQ(play.double_tap(crop).count<crop1>(), 2);
    // Zero time alone is not enough here; a second of frames passes before the tap, which then
    // swaps one crop for one drop.
    crop.Remaining_time = 0;
    play.step(frames_per_second).double_tap(crop);
    EXPECT_EQ(play.count<crop1>(), 1);
    EXPECT_EQ(play.count<drop_item>(), 1);
}

TEST(crops, a_harvest_is_saved_in_place_of_its_crop) {
    village_stage play;
    const auto& crop = play.game().create<crop1>({}, 4, 0);
    play.step().double_tap(crop);
    // A harvest is drawn at random and may land in a balance or in a stack, so all four places are
    // compared together. A bag without a stack counts as 0.
    const auto wealth = [&] {
        const auto* stack = play.game().first<get_item>();
        return std::array{play.state().gold, play.state().cash, play.state().boss_replay_number,
                          stack ? stack->item_num : 0};
    };
    const auto harvested = wealth();
    // Nothing in the test saves before the relaunch, so the harvest itself has to write both the
    // missing crop and its yield.
    continue_saved_game(play.relaunch().game());
    EXPECT_EQ(play.count<crop1>(), 0);
    EXPECT_EQ(wealth(), harvested);
}

TEST(crops, each_kind_has_its_own_harvests) {
    EXPECT_EQ(harvest_for(2, 90.01), prize({item::exp_ticket_1}, 1, 3));
    // A draw exactly on a bound stays with the lower row: 90 gives meat, 90.01 already gives cash.
    EXPECT_EQ(harvest_for(3, 90), prize({item::meat}, 5, 10));
    EXPECT_EQ(harvest_for(3, 90.01), prize({item::cash}));
    EXPECT_EQ(harvest_for(5, 75), prize({item::gold}, 100'000, 300'000));
}

} // namespace dornwick
