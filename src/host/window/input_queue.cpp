#include "host/window/input_queue.h"

#include <utility>

namespace host {

using namespace engine;

void input_queue::press(point at, moment when) {
    if (held_) return;
    const bool pairs =
        first_tap_ && when - first_tap_->when <= double_tap_time && distance(first_tap_->at, at) <= double_tap_reach;
    push_press(at, pairs);
    if (!pairs) first_tap_ = {at, when};
}

void input_queue::press_both(point at) {
    if (!held_) push_press(at, true);
}

void input_queue::push_press(point at, bool both) {
    waiting_.push_back({.pointer = at, .first = {.pressed = true}, .second = {.pressed = both}});
    pointer_ = reported_ = at;
    first_tap_.reset();
    held_ = true;
    both_held_ = both;
}

void input_queue::move(point to) {
    pointer_ = to;
    // A drag is no tap, even one that comes back.
    if (held_ && first_tap_ && distance(first_tap_->at, to) > double_tap_reach) first_tap_.reset();
}

void input_queue::release(point at) {
    if (!held_) return;
    move(at);
    // What is being dragged gets to the place before it is let go of. The last bit of the way is left to the release,
    // because only a finger that leaves in motion flings a scroll strip.
    constexpr double last_bit = 2;
    if (const double way = distance(reported_, at); way > last_bit) {
        waiting_.push_back({.pointer = at + (reported_ - at) * (last_bit / way)});
    }
    waiting_.push_back({.pointer = at, .first = {.released = true}, .second = {.released = both_held_}});
    held_ = false;
}

input input_queue::take_frame() {
    input frame{.pointer = pointer_};
    if (waiting_.empty()) {
        reported_ = pointer_;
    } else {
        frame = std::move(waiting_.front());
        waiting_.pop_front();
    }
    frame.keys = std::exchange(keys_, {});
    return frame;
}

} // namespace host
