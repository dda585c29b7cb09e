// A scripted finger: the one way in which the driver, the tests and the tools play a game.
#pragma once

#include "engine/input.h"

#include <string>

namespace engine {

class world;

// Points are pixels of the view. Every call runs whole frames.
class puppet {
public:
    explicit puppet(world& played) : world_(&played) {}

    void step(int frames = 1);
    void press(point at);
    void move(point to);
    void release();
    void tap(point at);        // two frames
    void double_tap(point at); // four frames
    void press_key(key pressed);
    void answer(std::string typed);

private:
    void run(input frame);

    world* world_;
    point finger_;
};

} // namespace engine
