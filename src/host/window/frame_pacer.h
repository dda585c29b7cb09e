// When frames are due: thirty a second, counted from a fixed moment, so that lateness never adds up.
#pragma once

#include "engine/world.h"

#include <chrono>

namespace host {

class frame_pacer {
public:
    using clock = std::chrono::steady_clock;

    // After a longer stall the game carries on from where it was, rather than racing to catch up.
    static constexpr int most_at_once = engine::frames_per_second / 2;

    explicit frame_pacer(clock::time_point start) : start_(start) {}

    // How many frames to run now. They count as run.
    int take_due(clock::time_point now) {
        const std::int64_t reached = std::chrono::floor<frames>(now - start_).count() + 1;
        const std::int64_t due = reached - std::exchange(taken_, reached);
        return due > most_at_once ? 1 : static_cast<int>(due);
    }

    clock::time_point next() const { return start_ + std::chrono::ceil<clock::duration>(frames{taken_}); }

private:
    using frames = std::chrono::duration<std::int64_t, std::ratio<1, engine::frames_per_second>>;

    clock::time_point start_;
    std::int64_t taken_ = 0;
};

} // namespace host
