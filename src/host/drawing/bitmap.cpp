/*
 * Keeps a picture as an SDL surface in one fixed pixel format, to which a surface of another
 * format is converted on entry. The other methods rely on that, since they read and write the
 * surface's memory directly as pixel structs. Cutting and halving give new bitmaps, while bleed
 * changes the picture in place.
 */
#include "host/drawing/bitmap.h"

#include <SDL_image.h>

#include <algorithm>
#include <array>

namespace host {

namespace {

// Names the order of the bytes in memory, so it fits the fields of pixel on any processor.
constexpr auto format = SDL_PIXELFORMAT_BGRA32;

// Each colour counts as much as it shows.
bitmap::pixel blend(const std::array<bitmap::pixel, 4>& block) {
    int r = 0;
    int g = 0;
    int b = 0;
    int a = 0;
    for (const auto& each : block) {
        r += each.r * each.a;
        g += each.g * each.a;
        b += each.b * each.a;
        a += each.a;
    }
    // Four clear pixels have no colour to average, and would divide by zero.
    if (a == 0) return {};
    // Half the weight is added to round to the nearest. One opaque pixel with red 200 among three
    // clear ones gives red 51000 / 255 = 200, undimmed, and alpha (255 + 2) / 4 = 64.
    const auto share = [](int sum, int weight) { return static_cast<std::uint8_t>((sum + weight / 2) / weight); };
    return {share(b, a), share(g, a), share(r, a), share(a, 4)};
}

} // namespace

bitmap::bitmap(int width, int height)
    : surface_(require(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, format), "no room for a picture")) {}

bitmap::bitmap(SDL_Surface* taken) : surface_(taken) {
    if (taken->format->format == format) return;
    // The surface is owned before the conversion, so it is freed whether that succeeds or throws.
    surface_.reset(require(SDL_ConvertSurfaceFormat(taken, format, 0), "no room for a picture"));
}

bitmap bitmap::load(const std::filesystem::path& file) {
    return bitmap{require(IMG_Load(file.c_str()), "the picture " + file.string() + " can't be read")};
}

SDL_Rect bitmap::bounds(std::uint8_t least_alpha) const {
    SDL_Rect found{};
    for (int y = 0; y < height(); ++y) {
        int left = 0;
        int right = width();
        while (left < right && at(left, y).a < least_alpha) ++left;
        while (left < right && at(right - 1, y).a < least_alpha) --right;
        const SDL_Rect row{left, y, right - left, 1};
        // SDL leaves an empty rectangle out of a union, so the first row with a hit replaces the
        // empty start.
        if (left < right) SDL_UnionRect(&found, &row, &found);
    }
    return found;
}

bitmap bitmap::cut(const SDL_Rect& part) const {
    bitmap piece{part.w, part.h};
    // The negative offset brings the part's corner to 0, 0, and SDL clips the rest.
    copy_onto(*piece.surface(), -part.x, -part.y);
    return piece;
}

void bitmap::copy_onto(SDL_Surface& target, int x, int y) const {
    SDL_Rect place{x, y, 0, 0};
    // SDL blends surfaces with alpha by default, which would mix the pixels with the target's
    // instead of replacing them.
    SDL_SetSurfaceBlendMode(surface(), SDL_BLENDMODE_NONE);
    SDL_BlitSurface(surface(), nullptr, &target, &place);
}

bitmap bitmap::halved() const {
    // An odd last column or row is dropped: 5 by 3 becomes 2 by 1.
    bitmap half{width() / 2, height() / 2};
    for (int y = 0; y < half.height(); ++y) {
        const pixel* upper = &at(0, 2 * y);
        const pixel* lower = &at(0, 2 * y + 1);
        for (int x = 0; x < half.width(); ++x, upper += 2, lower += 2) {
            half.at(x, y) = blend({upper[0], upper[1], lower[0], lower[1]});
        }
    }
    return half;
}

void bitmap::bleed() {
    const auto spread = [](const pixel& from, pixel& to) {
        // The alpha stays 0, so a borrowed colour is not passed on and reaches just one pixel far.
        if (from.a != 0 && to.a == 0) to = {from.b, from.g, from.r, 0};
    };
    for (int y = 0; y < height(); ++y) {
        pixel* here = &at(0, y);
        pixel* below = &at(0, std::min(y + 1, height() - 1));
        for (int x = 0, last = width() - 1; x <= last; ++x) {
            const int left = std::max(x - 1, 0);
            const int right = std::min(x + 1, last);
            // Going both ways over these four covers all eight neighbours, as the other four have
            // had their turn. At the borders a neighbour may be the pixel itself, which changes
            // nothing.
            for (pixel* neighbour : {here + right, below + left, below + x, below + right}) {
                spread(here[x], *neighbour);
                spread(*neighbour, here[x]);
            }
        }
    }
}

} // namespace host
