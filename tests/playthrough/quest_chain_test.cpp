/*
 * Plays a whole game by touch through a simulated finger, quits once in the middle by the end
 * icon, relaunches, and checks that the save carried the quest, gold, items and pets over before
 * playing on to the last quest.
 */
#include "activities/quests/quest_giver.h"
#include "frame/settings/game_end_icon.h"
#include "items/get_item.h"
#include "player/quest_player.h"
#include "support/stage.h"
#include "units/unit_pet.h"

namespace dornwick {

TEST(playthrough, a_new_game_is_played_through_all_quests_by_touch_with_one_break) {
    stage play;
    quest_player first_sitting{play.game(), play.finger()};
    first_sitting.play_until(10);
    // The break falls into an accepted step, whose pointer no save holds.
    play.tap(play.the<npc_quest1>()).ok();
    const whole gold = play.state().gold;
    const int items = play.count<get_item>();
    play.tap(play.the<game_end_icon>()).ok().step_until([&] { return play.game().ended(); });

    play.relaunch();
    quest_player second_sitting{play.game(), play.finger()};
    while (!play.game().in_village()) second_sitting.act();
    // The second player acts just until the village is reached, so these compare what was loaded,
    // before any new quest work.
    EXPECT_TRUE(play.state().quest_under_way(10));
    EXPECT_EQ(play.state().gold, gold);
    EXPECT_EQ(play.count<get_item>(), items);
    EXPECT_EQ(play.count<unit_pet>(), 2);

    second_sitting.play_until(22);
    EXPECT_NE(find_item(play.game(), item::special_package), nullptr);
    EXPECT_EQ(play.tap(play.the<npc_quest1>()).ok().count<npc_quest1>(), 0);
    EXPECT_TRUE(play.device.warnings.empty());
}

} // namespace dornwick
