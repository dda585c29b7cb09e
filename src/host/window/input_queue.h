// Turns presses, moves and keys, which come at any moment, into the input of one frame after another.
#pragma once

#include "engine/input.h"

#include <chrono>
#include <deque>

namespace host {

// Points are pixels of a 320 by 180 view.
class input_queue {
public:
    using moment = std::chrono::milliseconds;

    static constexpr moment double_tap_time{400};
    static constexpr double double_tap_reach = 8;

    // The second of two quick presses in one place also presses the second button.
    void press(engine::point at, moment when);
    // Both buttons at once, as a right click does.
    void press_both(engine::point at);
    void move(engine::point to);
    void release(engine::point at);
    void press_key(engine::key pressed) { keys_.push_back(pressed); }

    // A frame gets one press or one release, so that the game sees each, in its place, however quickly they came.
    engine::input take_frame();

private:
    struct tap {
        engine::point at;
        moment when;
    };

    void push_press(engine::point at, bool both);

    std::deque<engine::input> waiting_;
    std::vector<engine::key> keys_;
    std::optional<tap> first_tap_; // that the next press may pair with
    engine::point pointer_;        // where it is now
    engine::point reported_;       // where the game will have seen it last
    bool held_ = false;
    bool both_held_ = false;
};

} // namespace host
