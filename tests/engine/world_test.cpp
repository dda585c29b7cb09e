/*
 * Drives a bare world frame by frame over fake ports and checks the order of events, alarms,
 * families of types, handles, room changes, presses, prompts and motion. A witness writes the name
 * of an event into a journal when the world calls it, so a test can compare a whole sequence at
 * once. Frames come from run_frame directly, or from a puppet that plays the pointer and the keys.
 */
#include "engine/world.h"

#include "assets/names.h"
#include "engine/headless.h"
#include "engine/path.h"
#include "engine/puppet.h"

#include <gmock/gmock.h>

namespace engine {
namespace {

using testing::ElementsAre;
using journal = std::vector<std::string>;

struct fake_ports {
    silent_audio audio;
    offline_http http;
    still_device device;
    memory_disk disk;
};

// The order of the bases matters: fake_ports is built before world and destroyed after it, so the
// ports passed to world's constructor outlive their user.
struct empty_world final : fake_ports, world {
    empty_world() : world({audio, http, device, disk}, 1) {}
    // With nothing set up here, a room holds just what a test creates or carries over.
    void set_up_room() override {}
    using world::request_room_change;
};

// Writes down every event it meets.
struct witness : instance {
    explicit witness(journal& events) : seen(events) { sprite = spr::reward; }

    void on_begin_step() override { seen.emplace_back("begin"); }
    void on_press(point /*anywhere*/) override { seen.emplace_back("press"); }
    void on_tap() override { seen.emplace_back("tap"); }
    void on_key(key /*pressed*/) override { seen.emplace_back("key"); }
    void on_http(const http_answer& /*answer*/) override { seen.emplace_back("http"); }
    // Records the typed text instead of an event name, so that a test can tell one answer from
    // another.
    void on_prompt(request_id /*prompt*/, const std::string& typed) override { seen.push_back(typed); }
    void on_step() override { seen.emplace_back("step"); }
    void on_collisions() override { seen.emplace_back("collisions"); }
    void on_end_step() override { seen.emplace_back("end"); }
    void on_animation_end() override { seen.emplace_back("animation"); }
    void on_room_end() override { seen.emplace_back("room end"); }
    void on_room_start() override { seen.emplace_back("room start"); }
    void on_destroy() override { seen.emplace_back("destroy"); }
    void ring() { seen.emplace_back("alarm"); }

    journal& seen;
    alarm bell{this, &witness::ring};
};

struct animal : instance {};
struct cat final : animal {};
struct dog final : animal {};

TEST(world, runs_the_events_of_a_frame_in_order) {
    empty_world play;
    journal seen;
    auto& one = play.create<witness>({}, seen);
    // Without this the witness would be dropped at the room change and would miss "room start".
    one.persistent = true;
    one.image_speed = 1;
    one.bell.set(1);
    play.http.get("anything");
    play.request_room_change();

    play.run_frame({.first = {.pressed = true}, .keys = {key::back}});
    EXPECT_THAT(seen, ElementsAre("begin", "alarm", "press", "tap", "key", "http", "step", "collisions", "end",
                                  "animation", "room end", "room start"));
}

TEST(world, an_alarm_fires_once_as_it_reaches_zero) {
    empty_world play;
    journal seen;
    play.create<witness>({}, seen).bell.set(3);
    play.create<witness>({}, seen).bell.set(0);
    // set(3) fires in the third frame and not again. set(0) does not fire at all, or the count
    // would reach 2.
    for (const int expected : {0, 0, 1, 1, 1}) {
        play.run_frame();
        EXPECT_EQ(std::ranges::count(seen, "alarm"), expected);
    }
}

TEST(world, a_family_is_walked_in_creation_order_while_it_changes) {
    empty_world play;
    auto& first = play.create<cat>({1, 0});
    auto& second = play.create<dog>({2, 0});
    play.create<instance>();
    play.create<cat>({3, 0});

    std::vector<double> walked;
    for (auto& each : play.all<animal>()) {
        walked.push_back(each.x);
        // The first pass destroys the dog at 2 before the walk gets there. The second pass
        // destroys it again, so the reference must stay usable until the walk is over. Both passes
        // add a dog at 9; if the walk reached those, it would not end.
        second.destroy();
        play.create<dog>({9, 0});
    }
    EXPECT_THAT(walked, ElementsAre(1, 3));
    EXPECT_EQ(play.count<animal>(), 4);
    EXPECT_EQ(play.count<dog>(), 2);
    // The cats at 1 and 3 are equally far from 2, and the tie goes to the one created first. The
    // destroyed dog at 2 no longer counts.
    EXPECT_EQ(play.all<animal>().nearest({2, 0}), &first);
}

TEST(world, a_handle_stays_empty_when_its_place_is_taken) {
    empty_world play;
    const handle<cat> gone = play.create<cat>();
    gone->destroy();
    EXPECT_FALSE(gone);
    // Lets a frame pass after the destruction, so that the next cat may take the freed place.
    play.run_frame();
    const handle<cat> next = play.create<cat>();
    EXPECT_FALSE(gone);
    EXPECT_TRUE(next);
}

TEST(world, a_room_change_drops_the_rest_without_destroying_it) {
    empty_world play;
    journal seen;
    const handle<witness> local = play.create<witness>({}, seen);
    play.create<cat>().persistent = true;
    play.view = {320, 0};
    play.request_room_change();
    play.run_frame();

    EXPECT_FALSE(local);
    EXPECT_EQ(seen.back(), "room end");
    EXPECT_EQ(play.count<cat>(), 1);
    EXPECT_EQ(play.view, point{});
}

TEST(world, a_press_never_reaches_what_it_made_but_the_step_does) {
    struct opener final : instance {
        void on_press(point at) override { home().create<witness>(at, seen); }
        journal seen;
    };
    empty_world play;
    const auto& seen = play.create<opener>().seen;
    puppet{play}.press({5, 5});
    // "begin" was already over when the press made the witness, and neither "press" nor "tap" is
    // passed on to it within the same frame.
    EXPECT_THAT(seen, ElementsAre("step", "collisions", "end"));
}

TEST(world, an_open_prompt_takes_all_presses_and_keys) {
    empty_world play;
    puppet finger{play};
    journal seen;
    play.create<witness>({}, seen);
    finger.press({0, 0});
    play.open_prompt("?");
    seen.clear();

    finger.step();
    // The finger went down before the prompt opened and was not lifted, yet it must no longer
    // count as held.
    EXPECT_FALSE(play.pointer().held);
    finger.tap({0, 0});
    finger.press_key(key::back);
    finger.answer("yes");
    // The first answer closed the prompt, so this one has nobody to go to.
    finger.answer("again");
    // Frame events go on under a prompt. With them removed, any press, tap or key that got through
    // would stand out.
    std::erase_if(seen, [](const auto& event) {
        return event == "begin" || event == "step" || event == "collisions" || event == "end";
    });
    EXPECT_THAT(seen, ElementsAre("yes"));
}

TEST(motion, gravity_acts_before_the_move_and_level_motion_stays_level) {
    empty_world play;
    auto& stone = play.create<cat>({0, 100});
    stone.gravity = 0.5;
    auto& arrow = play.create<cat>({0, 100});
    arrow.gravity = 0.2;
    arrow.gravity_direction = 180;
    puppet{play}.step(4);

    // The speeds are 0.5, 1, 1.5 and 2, which add up to 5. Moving before gravity acts would give
    // 3.
    EXPECT_NEAR(stone.y, 100 + 0.5 + 1 + 1.5 + 2, tolerance);
    EXPECT_NEAR(arrow.x, -2, tolerance);
    EXPECT_EQ(arrow.y, 100);
    // One frame behind x: 0.2 * (1 + 2 + 3) = 1.2, against 2 after the fourth frame.
    EXPECT_NEAR(arrow.previous.x, -1.2, tolerance);
}

TEST(motion, a_path_is_walked_at_an_even_pace_through_its_seam) {
    const auto corners = std::to_array<point>({{0, 0}, {100, 0}, {100, 40}, {0, 40}});
    const looping_path route{corners};
    // The straight outline through the corners is 280 long, so 600 steps cross the seam more than
    // once.
    for (int travelled = 0; travelled < 600; ++travelled) {
        ASSERT_NEAR(distance(route.at(travelled), route.at(travelled + 1)), 1, 0.02) << travelled;
    }
}

} // namespace
} // namespace engine
