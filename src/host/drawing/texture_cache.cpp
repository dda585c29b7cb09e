#include "host/drawing/texture_cache.h"

#include <algorithm>

namespace host {

using namespace engine;

namespace {

// The village's back is wider than some graphics chips allow. Softer is better than none.
int halvings_to_fit(int longest_side, const SDL_Rect& ink, int wanted) {
    constexpr int rim = 4; // texels that the cut may add
    while ((std::max(ink.w, ink.h) >> wanted) + rim > longest_side) ++wanted;
    return wanted;
}

} // namespace

texture make_texture(painter& keeper, const bitmap& source, const rect& whole, int halvings) {
    const SDL_Rect ink = source.bounds(1);
    if (SDL_RectEmpty(&ink)) return {};
    halvings = halvings_to_fit(keeper.longest_stamp_side(), ink, halvings);

    // Cut along whole texels, with a clear one all round for the edge to fade into.
    const int texel = 1 << halvings;
    const auto before = [&](int edge) { return (edge / texel - 1) * texel; };
    const auto after = [&](int edge) { return ((edge + texel - 1) / texel + 1) * texel; };
    const int left = before(ink.x);
    const int top = before(ink.y);
    const int right = after(ink.x + ink.w);
    const int bottom = after(ink.y + ink.h);
    bitmap kept = source.cut({left, top, right - left, bottom - top});
    for (int i = 0; i < halvings; ++i) kept = kept.halved();

    const double across = whole.width() / source.width();
    const double down = whole.height() / source.height();
    texture made;
    made.area = rect{left * across, top * down, right * across, bottom * down}.moved(whole.corner());
    made.bytes = sizeof(bitmap::pixel) * kept.width() * kept.height();
    made.pixels = keeper.make_stamp(std::move(kept));
    return made;
}

void texture_cache::begin_frame(std::size_t budget) {
    while (bytes_ > budget) {
        const auto oldest = std::ranges::min_element(kept_, {}, [](const auto& each) { return each.second.last_used; });
        if (oldest->second.last_used == frame_) break;
        bytes_ -= oldest->second.made.bytes;
        kept_.erase(oldest);
    }
    ++frame_;
}

void texture_cache::clear() {
    kept_.clear();
    bytes_ = 0;
}

} // namespace host
