/*
 * Checks the timed reward and its table of draws. A tap before ten minutes have passed only
 * clicks; a tap after that drops one item.
 */
#include "activities/village/reward.h"

#include "items/drop_item.h"
#include "support/stage.h"

namespace dornwick {

TEST(reward, pays_once_every_ten_minutes_from_launch) {
    village_stage play;
    play.tap(play.the<reward>());
    EXPECT_EQ(play.count<drop_item>(), 0);
    EXPECT_EQ(play.heard(sound::click), 1);

    play.step(600 * frames_per_second);
    // The second tap follows at once and only clicks, so a payout starts the wait over.
    play.tap(play.the<reward>()).tap(play.the<reward>());
    EXPECT_EQ(play.count<drop_item>(), 1);
    EXPECT_EQ(play.heard(sound::click), 1);
}

TEST(reward, a_draw_on_a_bound_belongs_to_the_row_below_it) {
    EXPECT_EQ(reward_for(30).count, 500);
    EXPECT_EQ(reward_for(30.01).count, 1000);
    EXPECT_EQ(reward_for(99.5).id, item::key_rare);
    EXPECT_EQ(reward_for(99.51).id, item::key_epic);
}

} // namespace dornwick
