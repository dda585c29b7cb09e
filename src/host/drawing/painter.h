// Whatever puts pixels into a window: the graphics card where there is one, and otherwise the processor.
#pragma once

#include "host/drawing/bitmap.h"

#include <array>

namespace host {

// A parallelogram, by the corners that show the top left, top right, bottom right and bottom left of a picture.
using quad = std::array<SDL_Vertex, 4>;

// A picture in the form in which its painter keeps it. It must not outlive that painter.
class stamp {
public:
    virtual ~stamp() = default;
    // Sampled smoothly, multiplied by the corners' colours and blended in.
    virtual void print(const quad& corners) const = 0;
};

class painter {
public:
    virtual ~painter() = default;

    // Of the whole window, in pixels.
    virtual engine::point size() const = 0;
    // Turns the window black. What follows is placed from the viewport's corner and cut off at its edges.
    virtual void clear(const SDL_Rect& viewport) = 0;
    virtual int longest_stamp_side() const = 0;
    // The picture's outermost pixels must be transparent.
    virtual std::unique_ptr<stamp> make_stamp(bitmap picture) = 0;
    virtual void fill(const SDL_Rect& area, SDL_Color paint) = 0;
    // With a soft edge, one pixel wide. The radius is at most half of either side.
    virtual void fill_rounded(const engine::rect& area, double radius, SDL_Color paint) = 0;

    virtual void present() = 0;
    // What has been drawn since the window was cleared.
    virtual bitmap pixels() const = 0;
};

enum class painted_by : std::uint8_t { processor, graphics_card };

// A window that was made without these is closed and opened anew by its painter, with a flicker.
Uint32 window_flags_for(painted_by by);
std::unique_ptr<painter> make_painter(SDL_Window& window, painted_by by);

// Clockwise from the top left.
std::array<engine::point, 4> corners_of(const engine::rect& area);
SDL_FPoint to_sdl(engine::point p);
// With each edge on its nearest pixel.
SDL_Rect to_pixels(const engine::rect& area);

} // namespace host
