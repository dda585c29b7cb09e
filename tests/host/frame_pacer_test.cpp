/*
 * Feeds made-up clock times to the frame pacer, so that an hour or a suspend takes no real time.
 */
#include "host/window/frame_pacer.h"

#include <gtest/gtest.h>

namespace host {
namespace {

using namespace std::chrono_literals;

constexpr frame_pacer::clock::time_point start{1h};

TEST(frame_pacer, keeps_thirty_frames_a_second_however_late_it_wakes) {
    for (const auto lateness : {0us, 900us, 16'667us, 120'000us}) {
        frame_pacer pacer{start};
        int frames = 0;
        // Being 120 ms late spans more than three frames, so take_due must hand out several at
        // once.
        for (auto now = start; now < start + 1h; now = pacer.next() + lateness) {
            const int due = pacer.take_due(now);
            ASSERT_GT(due, 0) << "woken for nothing";
            frames += due;
        }
        // The first frame is due at the start itself, so the one due exactly an hour later is left
        // out.
        EXPECT_EQ(frames + pacer.take_due(start + 1h - 1ns), 30 * 3600);
    }
}

TEST(frame_pacer, neither_runs_early_nor_races_after_a_suspend) {
    frame_pacer pacer{start};
    EXPECT_EQ(pacer.take_due(start), 1);
    EXPECT_EQ(pacer.take_due(start + 33ms), 0);
    // Eight missed hours count as one frame, unlike the short delays above.
    EXPECT_EQ(pacer.take_due(start + 8h), 1);
    EXPECT_EQ(pacer.take_due(start + 8h + 34ms), 1);
}

} // namespace
} // namespace host
