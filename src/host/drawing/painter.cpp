/*
 * Picks the painter, with the window flags that suit it, and converts the engine's geometry into
 * SDL's types.
 */
#include "host/drawing/painter.h"

#include "host/drawing/cpu_painter.h"
#include "host/drawing/gpu_painter.h"

#include <cmath>

namespace host {

using namespace engine;

Uint32 window_flags_for(painted_by by) {
    return by == painted_by::graphics_card ? SDL_WINDOW_OPENGL : 0;
}

std::unique_ptr<painter> make_painter(SDL_Window& window, painted_by by) {
    if (by == painted_by::graphics_card) return std::make_unique<gpu_painter>(window);
    return std::make_unique<cpu_painter>(window);
}

std::array<point, 4> corners_of(const rect& area) {
    return {{{area.left, area.top}, {area.right, area.top}, {area.right, area.bottom}, {area.left, area.bottom}}};
}

SDL_FPoint to_sdl(point p) {
    return {static_cast<float>(p.x), static_cast<float>(p.y)};
}

SDL_Rect to_pixels(const rect& area) {
    const auto nearest = [](double edge) { return static_cast<int>(std::lround(edge)); };
    // Edges are rounded, not the width, so that areas sharing an edge still meet: 10.4 to 20.6
    // becomes 10 to 21, and a neighbour that begins at 20.6 begins at 21.
    const int left = nearest(area.left);
    const int top = nearest(area.top);
    return {left, top, nearest(area.right) - left, nearest(area.bottom) - top};
}

} // namespace host
