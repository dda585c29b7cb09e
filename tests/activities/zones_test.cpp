/*
 * Plays whole visits to the zones: taps and frame steps go in through an outing, and the room, the
 * actors, the game state and the sounds are read back. A tile in a waiting room leads into a zone,
 * whose actors then run on frames, so the numbers of steps are part of what is checked; they work
 * out at 30 frames a second. Each test builds its own outings and shares no state with the others.
 */
#include "activities/hunting/waiting_rooms.h"
#include "activities/zones/training.h"
#include "activities/zones/zone_dresser.h"
#include "core/controller.h"
#include "support/outing.h"
#include "units/unit_mob.h"
#include "units/unit_pet.h"

namespace dornwick {

namespace {
constexpr point start_button{150, 29};
constexpr point mode_button{180, 29};
} // namespace

TEST(waiting_room, the_strip_stops_at_its_ends_and_rewinds_after_a_choice) {
    outing play;
    const auto& strip = play.the<portal_system_hunt>();
    play.tap(outing::left_arrow);
    EXPECT_EQ(strip.portal_num, 0);
    play.tap(outing::right_arrow).tap(outing::right_arrow).tap(outing::right_arrow);
    EXPECT_EQ(strip.portal_num, 2);
    // All four taps click, even the left one at 0 and the third right one at 2, which move
    // nothing.
    EXPECT_EQ(play.heard(sound::click), 4);

    EXPECT_EQ(play.choose(0).asking(), message::mine);
    EXPECT_EQ(strip.portal_num, 0);
    EXPECT_EQ(play.choose(0).game().room(), room_id::waiting_hunt) << "the press belongs to the box";
    play.game().close_popups();
    play.step();
    EXPECT_TRUE(play.leave().game().in_village());
}

TEST(zones, each_is_entered_by_its_tile_and_left_for_its_waiting_room) {
    const std::pair<room_id, std::vector<std::pair<int, zone>>> rooms[]{
        {room_id::waiting_hunt, {{2, zone::mine}, {3, zone::training}, {4, zone::fishing}, {5, zone::event}}},
        {room_id::waiting_shop,
         {{0, zone::shop}, {1, zone::soul_shop}, {2, zone::costumes}, {3, zone::making}, {4, zone::skill_books}}},
    };
    for (const auto& [room, tiles] : rooms) {
        outing play{room};
        // With 0 here the mine would not let the party in.
        play.state().boss_replay_number = 1;
        for (const auto& [tile, expected] : tiles) {
            SCOPED_TRACE(static_cast<int>(expected));
            // Set afresh before each tile, so that a zone which clears it to 0 can be told from
            // one that leaves it at 30.
            play.game().system().zone_penalty = 30;
            EXPECT_EQ(play.visit(tile).game().room(), room_id::normal);
            EXPECT_EQ(play.the<portal_system_normal>().add_name, expected);
            const bool has_fights = expected == zone::mine || expected == zone::fishing;
            EXPECT_EQ(play.game().system().zone_penalty, has_fights ? 0 : 30);
            EXPECT_EQ(play.leave().game().room(), room);
            EXPECT_EQ(play.count<portal_system_normal>(), 0);
        }
    }
}

TEST(training, counts_only_the_window_and_keeps_the_best_of_each_mode) {
    outing play;
    play.visit(3).tap(mode_button);
    // The 5000 lands before the window opens and must not count: 987 over 20 seconds is 49.35,
    // read as 49, and 200 gives 10. The mode and start taps in mid-run change nothing, or the
    // result would land in another mode.
    const auto measure = [&](double damage) {
        play.tap(start_button).step(80).the<unit_mob>().hp -= 5000;
        play.step(20).tap(mode_button).tap(start_button).the<unit_mob>().hp -= damage;
        play.step(600);
        EXPECT_EQ(play.count<unit_mob>(), 1);
        return play.the<training_dps_icon>().dps_now;
    };
    EXPECT_EQ(measure(987), 49);
    EXPECT_EQ(measure(200), 10);
    // The 10 came after the 49 in the same mode and did not replace it.
    EXPECT_EQ(play.state().training_dps, (std::array<whole, 3>{0, 49, 0}));
}

TEST(training, starts_only_with_the_party_that_the_mode_asks_for) {
    struct party {
        int pets;
        bool costume;
        int fitting_mode;
    };
    for (const auto [pets, costume, fitting_mode] : {party{2, false, 0}, party{1, false, 1}, party{1, true, 2}}) {
        outing play;
        if (pets == 2) create_unit_pet(play.game(), species::first_pet, {});
        if (costume) play.the<unit_pet>().wear_costume(1);
        play.visit(3);
        for (int mode = 0; mode < 3; ++mode) {
            EXPECT_EQ(play.tap(start_button).count<unit_mob>(), mode == fitting_mode ? 1 : 0)
                << pets << costume << mode;
            // A running measurement ignores the mode button, so the dummy is beaten before moving
            // on.
            play.win().tap(mode_button);
        }
    }
}

TEST(training, a_lost_dummy_ends_the_measurement_without_a_result) {
    outing play;
    play.visit(3).tap(mode_button).tap(start_button).step(200).the<unit_mob>().hp -= 1000;
    play.win().step(600);
    EXPECT_EQ(play.state().training_dps[1], 0);
    EXPECT_EQ(play.tap(start_button).count<unit_mob>(), 1);
}

TEST(mine, deepens_for_nineteen_stages_with_a_rest_between_them) {
    outing play;
    play.state().boss_replay_number = 1;
    play.visit(2);
    for (int stage_number = 1; stage_number <= 19; ++stage_number) {
        play.step_until([&] { return play.count<unit_mob>() >= 4; }, 30);
        EXPECT_EQ(play.the<unit_mob>().unit_lv, 10 * stage_number);
        // Stage 9 is still shallow at level 90, and stage 10 is deep at level 100.
        EXPECT_EQ(play.the<unit_mob>().num, stage_number < 10 ? species::shallow_miner : species::deep_miner);
        EXPECT_EQ(play.win().step(90).count<unit_mob>(), 0);
    }
    // These 1000 frames outlast the 900 that throw the party out in the next test, so the time
    // limit does not run in an emptied mine.
    EXPECT_EQ(play.step(1000).count<unit_mob>(), 0);
    EXPECT_EQ(play.game().room(), room_id::normal);
}

TEST(mine, needs_meat_and_throws_the_party_out_after_thirty_seconds) {
    outing play;
    play.state().boss_replay_number = 0;
    EXPECT_EQ(play.visit(2).game().room(), room_id::waiting_hunt);

    play.state().boss_replay_number = 1;
    play.choose(2).ok().step_until([&] { return play.count<unit_mob>() > 0; });
    // Counted from the first monster's appearance, the party is still inside after 899 frames and
    // out after 900, which is 30 seconds.
    EXPECT_EQ(play.step(899).game().room(), room_id::normal);
    EXPECT_EQ(play.step().game().room(), room_id::waiting_hunt);
    EXPECT_FALSE(play.game().fading());
    EXPECT_EQ(play.step().count<portal_system_normal>(), 0);
}

} // namespace dornwick
