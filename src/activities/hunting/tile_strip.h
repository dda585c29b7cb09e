// The strip of four tiles, with its two arrows and its exit, on which the player chooses where to go.
#pragma once

#include "core/actor.h"

#include <string_view>

namespace dornwick {

// The signpost that leads back from every selector, fight and zone.
constexpr rect exit_area{8, 96, 32, 128};
void draw_exit(canvas& screen);

class tile_strip : public actor {
public:
    static constexpr int positions = 4;

    void on_press(point at) override;
    void draw(canvas& screen) const override;

    int portal_num = 0;  // the tile in the leftmost position
    int portal_type = 0; // the destination, element or boss type that was chosen last

protected:
    // With none, the strip and its arrows are put away.
    virtual int tile_count() const = 0;
    virtual void draw_tile(canvas& screen, int tile, point centre) const = 0;
    virtual bool can_choose(int /*tile*/) const { return true; }
    virtual void choose(int tile) = 0;
    virtual bool can_leave() const { return true; }
    virtual void leave() = 0;

private:
    void scroll(int by);
};

// A tile's picture with its label below.
void draw_emblem(canvas& screen, spr emblems, int frame, std::string_view label, point centre, colour shade = white);
void draw_clear_mark(canvas& screen, point centre);

} // namespace dornwick
