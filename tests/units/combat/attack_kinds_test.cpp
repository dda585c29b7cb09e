/*
 * Checks the attack and support kinds one by one in an arena where fighters do nothing of their
 * own accord. Most tests put a harmless row in place of the shipped one, launch a kind from a pet
 * and compare places or health after a known number of frames. The launch itself runs one frame,
 * which counts in those numbers. The handle it returns goes empty when the attack ends, and the
 * tests use that to wait for the end.
 */
#include "arena.h"
#include "units/attacks/att_decision.h"
#include "units/attacks/effects.h"
#include "units/attacks/flight.h"
#include "units/graves/grave_pet.h"

#include <set>

namespace dornwick {

namespace {

// Lives long and hits nothing.
attack_row harmless_row() {
    // The id is left out because define sets it from the kind.
    attack_row row;
    row.cont_time = 60;
    row.att_delay = 1;
    return row;
}

// Where a kind is in every frame of its life, launched from the middle of the screen.
std::vector<point> path_of(int kind, int facing, bool with_enemy) {
    arena play;
    auto& user = play.pet(160);
    // The enemy stands at 230.3 or at 89.7, which mirror each other about the user at 160.
    if (with_enemy) play.monster(160 + 70.3 * facing);
    // Leaves 5000 of 10000, so that a kind that heals finds someone hurt.
    user.hp /= 2;
    user.direction = facing > 0 ? 0 : 180;
    play.step();
    const auto attack = play.launch(user, kind);
    std::vector<point> path;
    // The condition is asked before the first step, so the path begins with the place after the
    // launch frame. An attack may leave an att_decision behind, and the run lasts until that is
    // gone too.
    play.step_until([&] {
        if (attack) path.push_back(attack->position());
        return !attack && play.count<att_decision>() == 0;
    });
    return path;
}

} // namespace

TEST(attack_kinds, every_one_has_a_row_ends_and_flies_alike_both_ways) {
    const std::set<int> lopsided{23, 69, 71, 98}; // they stray by chance, or turn one way only from a reverse bearing
    EXPECT_EQ(attack_kinds().size(), 75);
    for (const auto& kind : attack_kinds()) {
        SCOPED_TRACE(kind.number);
        EXPECT_TRUE(shipped_tables().table_attack.contains(kind.row_id()));
        EXPECT_EQ(info(kind.sprite).name, "spr_attack" + std::to_string(kind.number));
        for (const bool with_enemy : {true, false}) {
            const auto right = path_of(kind.number, 1, with_enemy);
            const auto left = path_of(kind.number, -1, with_enemy);
            // Both paths have been flown by now, so even these kinds must end. Without an enemy
            // they must mirror like the others.
            if (with_enemy && lopsided.contains(kind.number)) continue;
            // Has to stop the test on a mismatch, as the loop indexes left by the length of right.
            ASSERT_EQ(right.size(), left.size());
            for (std::size_t i = 0; i < right.size(); ++i) {
                // Mirrors the left path before comparing: on a screen 320 wide, x 89.7 becomes
                // 230.3.
                ASSERT_LT(distance(right[i], {screen_size.x - left[i].x, left[i].y}), 0.001) << "frame " << i;
            }
        }
    }
}

TEST(attack_kinds, start_and_move_as_their_family_does) {
    const point body = info(shipped_tables().table_unit[species::first_monster].spr_run).size;
    // Half a picture above the floor. The sparring partner is a copy of the first monster with a
    // floor_gap of 0, so its size is the one to use.
    const double level = floor_y - body.y / 2;
    const auto half = [](spr picture) { return info(picture).size.y / 2; };
    // The y at which a picture lies just above the screen, if its origin is in its middle: one 20
    // high with its origin at 10 gets -10 and spans -20 to 0.
    const auto above_top = [](spr picture) { return -info(picture).origin.y; };
    struct sighting {
        int kind;
        int frames;
        point place;
        bool with_enemy = true;
    };
    // The user stands at x 100 and the enemy at x 200. A pull of g covers g n (n + 1) / 2 in n frames.
    const auto sightings = std::to_array<sighting>({
        {73, 9, {170, 136 - 2 * half(spr::attack73)}},
        {65, 9, {200, level - 5}},
        {72, 9, {200, level - info(spr::attack72).origin.y}},
        {85, 9, {200, 143 - half(spr::attack85)}},
        {85, 9, {130, 143 - half(spr::attack85)}, false},
        {5, 10, {200, above_top(spr::attack5) + 11}},
        {5, 10, {100, above_top(spr::attack5)}, false},
        {39, 10, {100, above_top(spr::attack39) + 20}, false},
        {18, 10, {157, level + 5}},
        {67, 34, {130, 136 - half(spr::attack67)}},
        {67, 44, {157.5, 136 - half(spr::attack67)}},
        {17, 20, {310, level}},
        {17, 20, {100, level}, false},
        {35, 10, {33 - info(spr::attack35).origin.x, 136 - half(spr::attack35)}},
        {43, 50, {160, level - 35}},
        {104, 35, {180, 136 - half(spr::attack104)}},
        {107, 50, {196, 126 - half(spr::attack107)}},
        {83, 10, {200, 131 - 2 * half(spr::attack83)}},
        {71, 10, {150, level}, false},
        {23, 10, {100.22, level}, false},
        {30, 9, {200, level}},
        {97, 9, {200, 50}},
        {100, 9, {160, 136 - half(spr::attack100)}},
        {101, 9, {200, 136 - half(spr::attack101)}},
    });
    for (const auto& [kind, frames, place, with_enemy] : sightings) {
        // A new arena for each row, so no attack or fighter is left over from the one before.
        arena play;
        // The row's cont_time of 60 outlasts the longest sighting, 50 frames, so the attack is
        // still there to be read.
        play.define(kind, harmless_row());
        auto& user = play.pet(100);
        if (with_enemy) play.monster(200);
        user.direction = 0;
        const auto attack = play.launch(user, kind);
        // One less, because launch has already run the first frame.
        play.step(frames - 1);
        EXPECT_EQ(attack->type_name(), "attack" + std::to_string(kind));
        EXPECT_NEAR(attack->x, place.x, 0.001) << kind << " after " << frames;
        EXPECT_NEAR(attack->y, place.y, 0.001) << kind << " after " << frames;
    }
}

TEST(attack_kinds, bouncers_stay_in_their_bounds_and_the_orb_pulses) {
    arena play;
    for (const int kind : {28, 91, 30}) play.define(kind, harmless_row());
    auto& user = play.pet(100);
    play.monster(200);
    const auto bouncer = play.launch(user, 28);
    const auto twister = play.launch(user, 91);
    const auto orb = play.launch(user, 30);
    // The comma runs the steps before the scale is read. With the launch frame these are frame 30,
    // and frame 60 on the next line.
    EXPECT_DOUBLE_EQ((play.step(29), orb->image_scale.y), 4);
    EXPECT_DOUBLE_EQ((play.step(30), orb->image_scale.y), 1);
    // These waits are checks themselves: step_until throws unless the bouncer reaches the right
    // edge, then the left one, then comes back past the middle.
    play.step_until([&] { return bouncer->x >= screen_size.x - bouncer->size().x; });
    play.step_until([&] { return bouncer->x <= bouncer->size().x; });
    play.step_until([&] { return bouncer->x > 160; });
    EXPECT_GE(twister->x, 99);
    EXPECT_LE(twister->x, 245);
}

TEST(attack_kinds, steering_takes_a_near_bearing_at_once_and_a_far_one_by_its_rate) {
    // At a rate of 20, a gap of 40 is closed at once, while 41 allows a single step of 20.
    EXPECT_EQ(steered(0, 40, 20), 40);
    EXPECT_EQ(steered(0, 41, 20), 20);
    // The shorter way leads down across 0: 10 - 20 is -10, which is 350.
    EXPECT_EQ(steered(10, 300, 20), 350);
    EXPECT_EQ(steered(10, 340, 20), 340);
    // Upwards across 0 the rate applies although the gap is only 35: 350 + 20 - 360 = 10.
    EXPECT_EQ(steered(350, 25, 20), 10);
    // Half a turn is as short either way. 0 goes up to 20 and 180 down to 160, so both turn
    // through 90.
    EXPECT_EQ(steered(0, 180, 20), 20);
    EXPECT_EQ(steered(180, 0, 20), 160);
}

TEST(support_kinds, heal_their_share_within_their_reach) {
    struct healing {
        int kind;
        double of_user, of_near, of_far;
        int glows;
    };
    for (const auto& expected : std::to_array<healing>({
             {21, 400, 400, 0, 0},
             {94, 500, 500, 0, 0},
             {70, 600, 900, 0, 1},
             {99, 100, 100, 100, 2},
         })) {
        SCOPED_TRACE(expected.kind);
        arena play;
        play.define(expected.kind, harmless_row());
        // From the user at 30 the pets are 120 and 260 away. The monster, at 30, is nearer than
        // both and must still gain nothing.
        const std::array units{&play.pet(30), &play.pet(150), &play.pet(290), &play.monster(60)};
        // Twice the maximum shows whose share is healed: 21 gives both pets 400 whatever their own
        // maximum, while 70 gives 600 and 900.
        units[1]->total[stat::hp] = 2 * arena::full_hp;
        for (unit* each : units) each->hp = 1;
        play.launch(*units[0], expected.kind);
        EXPECT_EQ(units[0]->hp, 1 + expected.of_user);
        EXPECT_EQ(units[1]->hp, 1 + expected.of_near);
        EXPECT_EQ(units[2]->hp, 1 + expected.of_far);
        EXPECT_EQ(units[3]->hp, 1);
        EXPECT_EQ(play.count<skill_effect>(), expected.glows);
    }
}

TEST(support_kinds, the_healing_drop_falls_on_the_first_of_the_most_hurt) {
    arena play;
    play.define(64, harmless_row());
    const std::array pets{&play.pet(30), &play.pet(150), &play.pet(250)};
    // Nobody is hurt yet, so the attack is gone by the end of its launch frame.
    EXPECT_FALSE(play.launch(*pets[0], 64));

    // Two pets are equally hurt. The one added first must get the whole 2000, and the other stays
    // at 5000.
    pets[1]->hp = pets[2]->hp = 5000;
    const auto drop = play.launch(*pets[0], 64);
    play.step_until([&] { return !drop; }, 60);
    EXPECT_EQ(pets[1]->hp, 7000);
    EXPECT_EQ(pets[2]->hp, 5000);
}

TEST(support_kinds, the_wings_raise_a_grave_and_end_without_one) {
    arena play;
    play.define(68, harmless_row());
    auto& user = play.pet(60);
    auto& fallen = play.pet(100);
    play.monster(200);
    // There is no grave yet, so the wings end within the launch frame.
    EXPECT_FALSE(play.launch(user, 68));

    fallen.hp = 0;
    // Gives the fallen pet time to leave its grave behind, which the wings need.
    play.step(120);
    ASSERT_EQ(play.count<grave_pet>(), 1);
    const auto wings = play.launch(user, 68);
    play.step_until([&] { return !wings; }, 90);
    // The user and the raised pet.
    EXPECT_EQ(play.count<unit_pet>(), 2);
}

TEST(support_kinds, the_wall_holds_monsters_and_the_warp_sends_one_to_the_far_edge) {
    arena play;
    play.define(93, harmless_row());
    auto& user = play.pet(50);
    auto& monster = play.monster(250);
    monster.pspeed = 1;
    const auto wall = play.launch(user, 93);
    // Time enough for the monster to come from 250 up to the wall at 185, where it must stand with
    // its left side against the wall.
    play.step(150);
    EXPECT_EQ(wall->x, 185);
    EXPECT_NEAR(monster.box().left, wall->box().right, 1);

    // Stands still from here on, so that only the warp can move it. Its place is copied first,
    // because the launch frame already sends it away.
    monster.pspeed = 0;
    const point stood = monster.position();
    EXPECT_EQ(play.launch(user, 95)->position(), (point{stood.x, 100}));
    EXPECT_GE(monster.x, 280);
}

} // namespace dornwick
