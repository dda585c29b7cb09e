/*
 * Blends everything in memory onto page_, a bitmap as large as the viewport, and copies it to the
 * window at the end. A frame starts with clear, which fits the page to the viewport and blackens
 * it, and ends with present. Fills turn their paint into premultiplied colour first, as the
 * blending arithmetic expects.
 */
#include "host/drawing/cpu_painter.h"

#include "host/drawing/blending.h"
#include "host/drawing/pixel_stamp.h"

#include <algorithm>
#include <cmath>
#include <string_view>

namespace host {

using namespace engine;

namespace {

constexpr bitmap::pixel solid_black{0, 0, 0, 255};

// Areas without overlap give an empty rectangle, so the loops that follow never index outside the
// page.
SDL_Rect within(const bitmap& page, const SDL_Rect& area) {
    SDL_Rect shared{};
    return SDL_IntersectRect(&page.surface()->clip_rect, &area, &shared) ? shared : SDL_Rect{};
}

// Measured from the pixel's centre, and 0 inside the range: from 10 to 20, pixel 7 is 2.5 outside
// and pixel 12 is 0.
double distance_outside(double low, double high, int pixel) {
    return std::max({low - (pixel + 0.5), pixel + 0.5 - high, 0.0});
}

} // namespace

cpu_painter::cpu_painter(SDL_Window& window) : window_(window) {
    // X11 takes pixels as they are; SDL would send them through OpenGL even there.
    if (std::string_view{SDL_GetCurrentVideoDriver()} == "x11") SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
}

point cpu_painter::size() const {
    return size_from(SDL_GetWindowSizeInPixels, &window_);
}

void cpu_painter::clear(const SDL_Rect& viewport) {
    viewport_ = viewport;
    // The page is made anew only when the size changes, not for every frame.
    if (page_.width() != viewport.w || page_.height() != viewport.h) page_ = {viewport.w, viewport.h};
    SDL_FillRect(page_.surface(), nullptr, std::bit_cast<Uint32>(solid_black));
}

std::unique_ptr<stamp> cpu_painter::make_stamp(bitmap picture) {
    return std::make_unique<pixel_stamp>(page_, picture);
}

void cpu_painter::fill(const SDL_Rect& area, SDL_Color paint) {
    const auto [left, top, width, height] = within(page_, area);
    const channels colour = premultiplied(paint);
    for (int y = top; y < top + height; ++y) {
        for (auto& each : page_.row(y).subspan(left, width)) lay_over(&each, colour);
    }
}

// A pixel is covered by as much as it lies within the radius of the area's core.
void cpu_painter::fill_rounded(const rect& area, double radius, SDL_Color paint) {
    // One pixel more on each side leaves room for the soft edge, which reaches half a pixel beyond
    // the area.
    const auto [left, top, width, height] = within(page_, to_pixels(area.grown(1)));
    const rect core = area.grown(-radius);
    const channels colour = premultiplied(paint);
    for (int y = top; y < top + height; ++y) {
        const auto row = page_.row(y);
        const double down = distance_outside(core.top, core.bottom, y);
        for (int x = left; x < left + width; ++x) {
            const double across = distance_outside(core.left, core.right, x);
            // With a radius of 8, a pixel 7.5 from the core is fully covered, one at 8 by half,
            // which is a weight of 128, and one at 8.5 not at all.
            const double cover = std::clamp(radius + 0.5 - std::sqrt(across * across + down * down), 0.0, 1.0);
            lay_over(&row[x], mix(channels{}, colour, static_cast<std::uint16_t>(cover * full_weight)));
        }
    }
}

void cpu_painter::present() {
    // Asked for in every frame, because SDL's surface becomes invalid when the window is resized.
    SDL_Surface* shown = require(SDL_GetWindowSurface(&window_), "the window can't be drawn");
    // Only a viewport smaller than the window leaves borders, which page_ doesn't cover.
    if (!SDL_RectEquals(&viewport_, &shown->clip_rect))
        SDL_FillRect(shown, nullptr, SDL_MapRGB(shown->format, 0, 0, 0));
    page_.copy_onto(*shown, viewport_.x, viewport_.y);
    SDL_UpdateWindowSurface(&window_);
}

bitmap cpu_painter::pixels() const {
    return page_.cut({0, 0, page_.width(), page_.height()});
}

} // namespace host
