/*
 * Travels through the rooms for basic hunts and bosses, choosing tiles by their position from 0,
 * fighting and leaving again. The tests check which tiles open, how victories raise map_open and
 * map_boss_open, and when a boss fight takes its meat. Leaving goes back one room at a time, and a
 * fight can be left only once its field is empty. What the selector draws and the keys of the test
 * tools come last.
 */
#include "activities/hunting/basic_hunt.h"
#include "activities/hunting/boss_hunt.h"
#include "activities/hunting/element_locks.h"
#include "activities/hunting/icon_row.h"
#include "activities/hunting/portal_tst.h"
#include "activities/hunting/waves.h"
#include "core/controller.h"
#include "engine/canvas.h"
#include "persistence/load.h"
#include "support/outing.h"
#include "units/graves/grave_pet.h"
#include "units/unit_mob.h"
#include "units/unit_pet.h"

#include <algorithm>
#include <vector>

namespace dornwick {

TEST(basic_hunt, a_victory_opens_the_next_stage_and_no_other) {
    outing play;
    // Stage 2 is still closed, so the attempt ends in the room where stages are chosen.
    play.hunt(element::water, 2);
    EXPECT_EQ(play.game().room(), room_id::waiting_hunt_basics);

    play.choose(0);
    EXPECT_EQ(play.count<unit_mob>(), 3);
    EXPECT_EQ(play.the<unit_mob>().num, species::of(element::water, 1));
    EXPECT_GE(play.the<unit_mob>().x, 240);
    EXPECT_LT(play.the<unit_pet>().x, 80);
    EXPECT_EQ(play.game().system().zone_penalty, 30);
    // Monsters are still standing, so leaving is refused and the room stays the same.
    EXPECT_EQ(play.leave().game().room(), room_id::hunt);

    // The stages won are the first, the second and the first again. The replay adds nothing, so
    // the entry for water ends at 2 and not 3.
    play.win().leave().choose(1).win().leave().choose(0).win();
    EXPECT_EQ(play.state().map_open, (std::array{0, 2, 0, 0, 0, 0, 0, 0}));

    play.leave().leave().leave();
    EXPECT_EQ(play.game().room(), room_id::waiting_hunt);
    EXPECT_EQ(play.count<stage_selector>(), 0);
}

TEST(basic_hunt, credits_nothing_without_a_victory) {
    outing play;
    // The second stage is entered but its field is still empty after five frames; an empty field
    // must not count as a victory, so the entry stays at 1.
    play.hunt(element::wind, 1).win().leave().choose(1).step(5);
    EXPECT_EQ(play.state().map_open[3], 1) << "a stage without monsters";

    play.leave().leave().choose(0).choose(0);
    // Escaping mid-fight leads straight to the village and removes the selector, again without
    // credit.
    play.tap(play.the<hunting_escape>()).ok().wait_for_fade();
    EXPECT_TRUE(play.game().in_village());
    EXPECT_EQ(play.count<stage_selector>(), 0);

    play.enter(room_id::waiting_hunt);
    // Losing the only pet counts as a defeat: the field can be left, but the stage is not
    // credited.
    play.hunt(element::fire, 1).the<unit_pet>().destroy();
    EXPECT_EQ(play.leave().game().room(), room_id::waiting_hunt_basics);
    EXPECT_EQ(play.state().map_open[0], 0) << "an escape and a defeat";
}

TEST(basic_hunt, a_later_element_needs_all_earlier_stages_and_its_key_pet_once) {
    outing play{room_id::waiting_hunt_basics};
    // A closed element answers with a notice instead of its stages. Leaving clears either one, so
    // the helper can be called repeatedly from the same room.
    const auto opens = [&](element kind) {
        const bool open = play.choose(static_cast<int>(kind)).count<notice_map>() == 0;
        EXPECT_EQ(play.leave().count<notice_map>(), 0);
        return open;
    };
    auto& cleared = play.state().map_open;
    // All four earlier elements are complete, so the missing key pet alone keeps fear closed.
    cleared = {10, 10, 10, 10};
    EXPECT_FALSE(opens(element::fear));
    auto& key = create_unit_pet(play.game(), species::numbered(40), {});
    EXPECT_TRUE(opens(element::fear));
    // One stage short in a single earlier element closes it again, even with the key pet present.
    cleared[2] = 9;
    EXPECT_FALSE(opens(element::fear));

    cleared = {10, 10, 10, 10, 10};
    EXPECT_FALSE(opens(element::snow));
    // With progress in fear itself, the key pet is no longer needed, and the element opens without
    // it.
    key.destroy();
    EXPECT_TRUE(opens(element::fear));
}

TEST(basic_hunt, asks_for_a_review_once_from_the_fourth_attendance) {
    outing play;
    play.state().attendance_count = 3;
    EXPECT_EQ(play.choose(0).asking(), std::nullopt);
    play.state().attendance_count = 4;
    EXPECT_EQ(play.leave().choose(0).asking(), message::review);
    // Declining also settles the matter, so the next stage chosen brings no question.
    play.no();
    EXPECT_EQ(play.leave().choose(0).asking(), std::nullopt);
}

TEST(boss_hunt, each_fight_costs_a_meat_and_the_last_leads_out) {
    outing play;
    play.state().boss_replay_number = 0;
    // Without any meat the boss room does not open at all.
    EXPECT_EQ(play.visit(1).game().room(), room_id::waiting_hunt);

    play.state().boss_replay_number = 2;
    play.state().map_boss_open = {0, 3};
    // Position 2 holds no boss type, so that choice does nothing and the next one picks gold.
    // Looking around in this way costs no meat.
    play.visit(1).choose(2).choose(1);
    EXPECT_EQ(play.state().boss_replay_number, 2);

    // Three stages are cleared, so the fourth, at position 3, is open. The meat is taken on
    // entering, not on winning.
    play.choose(3);
    EXPECT_EQ(play.state().boss_replay_number, 1);
    EXPECT_EQ(play.the<unit_mob>().num, species::boss_gold(1));
    EXPECT_FALSE(play.game().basic_hunt());

    // Gold has five stages, so the strip stops one tile short of a sixth.
    play.win().leave().choose(5).win().leave();
    EXPECT_EQ(play.state().map_boss_open, (std::array{0, 5}));
    // The last meat is spent, so leaving skips the choice of stages and goes all the way out.
    EXPECT_EQ(play.game().room(), room_id::waiting_hunt);
    EXPECT_EQ(play.count<stage_selector>(), 0);
}

TEST(boss_hunt, quitting_does_not_return_the_meat) {
    for (const bool mine : {false, true}) {
        outing play;
        play.state().boss_replay_number = 3;
        // A save holding 3 meat exists before the start. Finding 2 after the relaunch shows that
        // the start stored its cost itself.
        play.game().save_system();
        if (mine) {
            play.choose(2).ok();
        } else {
            play.visit(1).choose(0).choose(0);
        }
        continue_saved_game(play.relaunch().game());
        EXPECT_EQ(play.state().boss_replay_number, 2) << "mine: " << mine;
    }
}

TEST(boss_hunt, neither_it_nor_the_mine_takes_meat_while_every_pet_lies_in_its_grave) {
    for (const bool mine : {false, true}) {
        outing play;
        play.state().boss_replay_number = 2;
        const auto start = [&]() -> stage& { return mine ? play.choose(2).ok() : play.choose(0); };
        if (!mine) play.visit(1).choose(0);
        // With 0 hp the next frame replaces the pet with its grave, and the test needs that grave
        // before it tries to start.
        play.the<unit_pet>().hp = 0;
        ASSERT_EQ(play.step().count<grave_pet>(), 1);

        EXPECT_EQ(start().asking(), message::notice) << "mine: " << mine;
        EXPECT_EQ(play.game().asked.ims2, play.game().texts.basics("constraint_guide5"));
        const room_id waiting_room = play.ok().wait_for_fade().game().room();
        // The refusal sends the player back to the waiting room from which each start is made: the
        // general one for the mine, the boss one for a boss.
        EXPECT_EQ(waiting_room, mine ? room_id::waiting_hunt : room_id::waiting_hunt_boss);
        EXPECT_EQ(play.asking(), std::nullopt);
        EXPECT_EQ(play.state().boss_replay_number, 2);

        // A grave beside a pet that stands is the village's concern, not the fight's.
        create_unit_pet(play.game(), species::first_pet, {160, floor_y});
        EXPECT_EQ(start().asking(), std::nullopt);
        EXPECT_EQ(play.state().boss_replay_number, 1) << "mine: " << mine;
    }
}

namespace {

// Notes where plates are laid and draws nothing else.
class plate_sheet final : public surface {
public:
    void begin(const rect& /*view*/) override {}
    void picture(spr /*sprite*/, const rect& /*part*/, point /*at*/, const look& /*how*/) override {}
    void fill(const rect& area, colour /*paint*/, double /*alpha*/, double /*corner_radius*/) override {
        // The right edge is all that is needed to find how far the plates reach.
        right_edges.push_back(area.right);
    }
    void glyph(char32_t /*code*/, point /*at*/, double /*scale*/, const tint& /*paint*/, double /*alpha*/) override {}
    double advance(char32_t /*code*/) override { return 1; }
    rect ink(spr /*sprite*/, int /*frame*/) override { return {}; }

    std::vector<double> right_edges;
};

} // namespace

TEST(boss_hunt, lays_plates_only_where_something_can_be_chosen) {
    outing play;
    play.state().boss_replay_number = 1;
    play.visit(1);
    const auto furthest_plate = [&] {
        plate_sheet sheet;
        canvas page{sheet, play.game().view_area()};
        play.the<portal_system_hunt_boss>().draw(page);
        EXPECT_FALSE(sheet.right_edges.empty());
        return std::ranges::max(sheet.right_edges);
    };
    EXPECT_LT(furthest_plate(), 160) << "two types fill the first two of the four positions";

    // Choosing a type replaces the two type tiles with its six stages, so the plates must now
    // reach across the strip.
    play.choose(0);
    EXPECT_GT(furthest_plate(), 250) << "six stages fill all four";
}

TEST(portal_tst, keys_move_the_progress) {
    outing play;
    play.game().seams.open_test_tools(play.game());
    play.state().map_open = {0, 3, 0, 0, 10};
    // All five keys arrive in a single frame, and the frame must handle each of them: the entry at
    // 3 ends at 2 and the one at 10 ends at 12.
    play.game().run_frame({.keys = {key::pad4, key::pad4, key::pad4, key::back, key::control}});
    EXPECT_EQ(play.state().map_open, (std::array{0, 2, 0, 0, 12, 0, 0, 0}));
}

} // namespace dornwick
