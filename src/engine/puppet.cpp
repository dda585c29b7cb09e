/*
 * Turns scripted gestures into whole frames of world input, keeping the finger's last place so
 * that releases and keys also carry it.
 */
#include "engine/puppet.h"

#include "engine/world.h"

namespace engine {

void puppet::run(input frame) {
    frame.pointer = finger_;
    world_->run_frame(frame);
}

void puppet::step(int frames) {
    // Stops early when the game ends within the run.
    for (int i = 0; i < frames && !world_->ended(); ++i) run({});
}

void puppet::press(point at) {
    finger_ = at;
    run({.first = {.pressed = true}});
}

void puppet::move(point to) {
    finger_ = to;
    run({});
}

void puppet::release() {
    run({.first = {.released = true}});
}

void puppet::tap(point at) {
    press(at);
    release();
}

void puppet::double_tap(point at) {
    tap(at);
    // The second press goes with a first press, so on_tap() runs twice in all.
    run({.first = {.pressed = true}, .second = {.pressed = true}});
    run({.first = {.released = true}, .second = {.released = true}});
}

void puppet::press_key(key pressed) {
    run({.keys = {pressed}});
}

void puppet::answer(std::string typed) {
    run({.answer = std::move(typed)});
}

} // namespace engine
