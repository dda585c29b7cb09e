/*
 * Feeds presses, moves and releases to the input queue all at once, then reads them back frame by
 * frame as short words. The queue spreads them out, so that a press and its release fall into
 * separate frames even if both arrived between two.
 */
#include "host/window/input_queue.h"

#include <gtest/gtest.h>

namespace host {
namespace {

using namespace engine;
using namespace std::chrono_literals;

// A word for each frame: the edges of the first button, doubled where the second one joins in, and the pointer's x.
std::string frames_of(input_queue& queue, int count) {
    std::string told;
    for (int i = 0; i < count; ++i) {
        const input frame = queue.take_frame();
        told += told.empty() ? "" : " ";
        told.append(frame.first.pressed + frame.second.pressed, 'v');
        told.append(frame.first.released + frame.second.released, '^');
        told += std::to_string(static_cast<int>(frame.pointer.x));
    }
    return told;
}

TEST(input_queue, pairs_two_quick_presses_in_one_place) {
    struct tap {
        double x;
        input_queue::moment when;
    };
    const std::vector<std::pair<std::vector<tap>, std::string>> cases{
        {{{10, 0ms}, {14, 400ms}}, "v10 ^10 vv14 ^^14"},
        {{{10, 0ms}, {10, 401ms}, {10, 500ms}}, "v10 ^10 v10 ^10 vv10 ^^10"},
        {{{10, 0ms}, {19, 100ms}}, "v10 ^10 v19 ^19"},
        {{{10, 0ms}, {10, 90ms}, {10, 180ms}, {10, 270ms}}, "v10 ^10 vv10 ^^10 v10 ^10 vv10 ^^10"},
    };
    for (const auto& [taps, seen] : cases) {
        input_queue queue;
        for (const auto& each : taps) {
            queue.press({each.x, 50}, each.when);
            queue.release({each.x, 50});
        }
        // Two frames for each tap, one for the press and one for the release.
        EXPECT_EQ(frames_of(queue, 2 * static_cast<int>(taps.size())), seen);
    }
}

TEST(input_queue, keeps_a_drag_that_was_over_between_two_frames_and_ends_it_in_motion) {
    input_queue queue;
    queue.press({10, 50}, 0ms);
    queue.move({40, 50});
    queue.release({70, 50});
    queue.press({10, 50}, 20ms); // no double tap, after a drag
    queue.move({30, 50});
    // The release at 70 is preceded by a frame at 68, so the pointer is still moving when it is
    // let go. The passing position 40 is not reported.
    EXPECT_EQ(frames_of(queue, 5), "v10 68 ^70 v10 30");
}

TEST(input_queue, takes_a_right_click_for_both_buttons_and_one_press_at_a_time) {
    input_queue queue;
    queue.release({5, 50}); // of a press on the black bars
    queue.press_both({10, 50});
    // Ignored, as both buttons are already down.
    queue.press({10, 50}, 0ms);
    queue.release({10, 50});
    queue.release({10, 50});
    queue.press_key(key::back);
    EXPECT_EQ(queue.take_frame().keys, std::vector{key::back});
    // One release lifts both buttons; the extra one leaves no mark on the frame after it.
    EXPECT_EQ(frames_of(queue, 2), "^^10 10");
    EXPECT_TRUE(queue.take_frame().keys.empty());
}

} // namespace
} // namespace host
