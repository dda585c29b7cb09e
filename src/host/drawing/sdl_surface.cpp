/*
 * Draws the engine's sprites, glyphs and plain areas through a painter, turning view coordinates
 * into screen pixels. begin() sets the corner and the zoom that the drawing calls rely on, so it
 * comes first in a frame; unless the frame is kept, it also clears the window and lets the texture
 * cache shrink. Pictures and glyphs then take one path: a placement, a test against the screen, a
 * texture from the cache, and a tinted quad. Fills go straight to the painter.
 */
#include "host/drawing/sdl_surface.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace host {

using namespace engine;

namespace {

// The budget for textures grows with the window, as they do. It holds every frame of every effect of a large fight.
constexpr double screens_of_textures = 24;
constexpr double least_texture_budget = 84 << 20;
constexpr double most_texture_budget = 320 << 20;
constexpr double baseline = 11.3; // below the top of a line; it puts Hangul in the line's middle
constexpr int glyph_detail = 2;   // texels to a pixel, so that a glyph stays sharp between two pixels
constexpr int largest_glyph = 512;
constexpr std::uint8_t ink_alpha = 128;

// A picture's file covers this larger area, margin included, so load_frames() and ink() measure
// its texels against it and not against the sprite's bare size.
rect whole_picture(spr sprite) {
    return rect::at({}, info(sprite).size).grown(picture_margin);
}

// How far a point lies across and down an area, each from 0 to 1.
point share_of(const rect& area, point p) {
    // The clamp gives points outside the area, such as corners in a picture's margin, the colour
    // of the nearest edge.
    return {std::clamp((p.x - area.left) / area.width(), 0.0, 1.0),
            std::clamp((p.y - area.top) / area.height(), 0.0, 1.0)};
}

SDL_Color colour_at(const tint& paint, point share, double alpha) {
    const auto byte = [](double value) { return static_cast<Uint8>(std::lround(value)); };
    const auto mixed = [&](std::uint8_t colour::*channel) {
        return byte(std::lerp(std::lerp(paint.top_left.*channel, paint.top_right.*channel, share.x),
                              std::lerp(paint.bottom_left.*channel, paint.bottom_right.*channel, share.x), share.y));
    };
    return {mixed(&colour::r), mixed(&colour::g), mixed(&colour::b), byte(255 * alpha)};
}

// The detail that a picture is kept at, as a power of two of texels to a view pixel. Sampling shimmers beyond two
// texels to a screen pixel. Creatures and small pictures get up to two, to stay crisp in motion; others about one.
int detail_for(spr sprite, double zoom) {
    // Rounding down keeps to the finer limit: at zoom 2 a creature gets log2(4.4) = 2.1, so 2,
    // which is four texels to a view pixel and two to a screen pixel. Large scenery gets log2(3.2)
    // = 1.7, so 1, which is one to a screen pixel.
    constexpr double small = 24;
    const auto& shape = info(sprite);
    const double most_texels = shape.gait != gait::none || shape.size.x * shape.size.y <= small * small ? 2.2 : 1.6;
    return static_cast<int>(std::clamp(std::log2(zoom * most_texels), 0.0, 3.0));
}

// The glyphs of a sprite font share a texture, so that a whole number is one call to the graphics driver.
bool in_one_strip(const sprite_info& sprite) {
    return sprite.picture.starts_with("font_");
}

} // namespace

// A view of 320 by 240 on a screen of 1000 by 600 has a zoom of min(3.125, 2.5), so it becomes 800
// by 600 with its corner at (100, 0).
rect letterbox(point screen, point view) {
    const double zoom = std::min(screen.x / view.x, screen.y / view.y);
    const point size{std::max(std::round(view.x * zoom), 1.0), std::max(std::round(view.y * zoom), 1.0)};
    return rect::at({std::floor((screen.x - size.x) / 2), std::floor((screen.y - size.y) / 2)}, size);
}

sdl_surface::sdl_surface(painter& target, shipped_files files)
    : painter_(target), files_(std::move(files)), typeface_(files_.typeface()) {}

void sdl_surface::begin(const rect& view) {
    // Reading the flag resets it, so one keep_frame() spares one clear. The view then fills the
    // screen area left by the last clear.
    if (!std::exchange(keeps_frame_, false)) clear(view.size());
    view_corner_ = view.corner();
    // Where the two ratios differ, the larger makes the view cover the whole area, and the
    // viewport cuts off the excess.
    zoom_ = std::max(screen_size_.x / view.width(), screen_size_.y / view.height());
}

void sdl_surface::clear(point view_size) {
    const rect screen = letterbox(painter_.size(), view_size);
    painter_.clear(to_pixels(screen));

    // The corner isn't kept, because the painter already places everything from the viewport's
    // corner.
    screen_size_ = screen.size();
    const double screen_bytes = screen.width() * screen.height() * sizeof(bitmap::pixel);
    // A screen of 1920 by 1080 gets 24 times 8,294,400 bytes, about 190 MiB. One of 2560 by 1440
    // would want about 338 and is held to 320.
    const double budget = std::clamp(screens_of_textures * screen_bytes, least_texture_budget, most_texture_budget);
    textures_.begin_frame(static_cast<std::size_t>(budget));
}

void sdl_surface::picture(spr sprite, const rect& part, point at, const look& how) {
    const auto& shape = info(sprite);
    placement place{on_screen(at), rotated({how.scale.x * zoom_, 0}, how.angle),
                    rotated({0, how.scale.y * zoom_}, how.angle)};
    // Moves the origin so that the sprite's own origin lands on `at`, which makes it the point
    // that the picture turns and scales about.
    place.origin = place(point{} - shape.origin);
    if (!shows(part, place)) return;

    const int frame = static_cast<int>(how.frame);
    const int detail = detail_for(sprite, zoom_ * std::max(std::abs(how.scale.x), std::abs(how.scale.y)));
    const int first = in_one_strip(shape) ? 0 : frame;
    const texture& image = textures_.get({shape.picture, first, detail}, [&] {
        return load_frames(sprite, first, in_one_strip(shape) ? shape.frames : 1, detail);
    });
    // In a strip, the part and the tinted area move right to their frame, and the placement moves
    // back by as much, so the place on screen is unchanged. With frames 12 wide, frame 3 lies 36
    // along.
    const point along{(frame - first) * whole_picture(sprite).width(), 0};
    place.origin = place(point{} - along);
    show(image, part.moved(along), place, rect::at(along, shape.size), how.tint, how.alpha);
}

texture sdl_surface::load_frames(spr sprite, int first, int count, int detail) {
    bitmap strip = bitmap::load(files_.picture(sprite, first));
    rect whole = whole_picture(sprite);
    const int width = strip.width();
    // The file's own detail, as a power of two. At eight texels to a view pixel it is 3, so a
    // wanted detail of 1 takes two halvings; a file coarser than wanted is left as it is.
    const int rendered = static_cast<int>(std::lround(std::log2(width / whole.width())));
    if (count > 1) strip = strip.cut({0, 0, count * width, strip.height()});
    for (int i = 1; i < count; ++i) {
        bitmap::load(files_.picture(sprite, first + i)).copy_onto(*strip.surface(), i * width, 0);
    }
    whole.right = whole.left + count * whole.width();
    return make_texture(painter_, strip, whole, std::max(rendered - detail, 0));
}

void sdl_surface::glyph(char32_t code, point at, double scale, const tint& paint, double alpha) {
    const double em = typeface_size * scale * zoom_;
    placement place{on_screen(at + point{0, baseline * scale}), {em, 0}, {0, em}};
    // Only the baseline is put on a whole pixel. The horizontal place keeps its fraction, so that
    // the spacing of letters stays even.
    place.origin.y = std::round(place.origin.y);
    // In ems around the pen. It serves as the part to show as well, so ink beyond it is cut off.
    constexpr rect reach{-1, -2, 2, 1};
    if (!shows(reach, place)) return;

    // An em of 20 pixels is rasterised at 40. Beyond 256 the limit holds, and the glyph is only
    // softer, since its area is in ems.
    const int size = std::clamp(static_cast<int>(std::lround(em * glyph_detail)), 1, largest_glyph);
    const texture& image = textures_.get({{}, static_cast<int>(code), size}, [&] {
        const auto drawn = typeface_.rasterise(code, size);
        return make_texture(painter_, drawn.pixels, drawn.area);
    });
    // The tint spans the height of the line and not of the glyph, so that a gradient runs alike
    // through tall and short letters.
    constexpr rect line{0, -baseline / typeface_size, 1, (typeface_line - baseline) / typeface_size};
    show(image, reach, place, line, paint, alpha);
}

bool sdl_surface::shows(const rect& part, const placement& place) const {
    // The size of the upright box around the turned part: 10 by 4, turned a quarter at zoom 2,
    // gives 8 by 20.
    const point extent{std::abs(place.across.x) * part.width() + std::abs(place.down.x) * part.height(),
                       std::abs(place.across.y) * part.width() + std::abs(place.down.y) * part.height()};
    return rect::around(place(part.centre()), extent).overlaps(rect::at({}, screen_size_));
}

void sdl_surface::show(const texture& image, const rect& part, const placement& place, const rect& tinted,
                       const tint& paint, double alpha) {
    const rect cut = part.clipped(image.area);
    // This also keeps a texture that shows nothing, whose pixels are null, from being printed.
    if (cut.empty()) return;
    quad corners{};
    std::ranges::transform(corners_of(cut), corners.begin(), [&](point corner) {
        return SDL_Vertex{to_sdl(place(corner)), colour_at(paint, share_of(tinted, corner), alpha),
                          to_sdl(share_of(image.area, corner))};
    });
    image.pixels->print(corners);
}

void sdl_surface::fill(const rect& area, colour paint, double alpha, double corner_radius) {
    const rect exact = rect::at(on_screen(area.corner()), area.size() * zoom_);
    const SDL_Color shade = colour_at(paint, {}, alpha);
    if (corner_radius > 0) {
        const double radius = std::min({corner_radius * zoom_, exact.width() / 2, exact.height() / 2});
        return painter_.fill_rounded(exact, radius, shade);
    }

    // On whole pixels, so that edges are sharp and neighbours meet without a seam.
    const SDL_Rect pixels = to_pixels(exact.clipped(rect::at({}, screen_size_)));
    // An area can round to nothing: from 10.1 to 10.4 both edges fall on 10.
    if (!SDL_RectEmpty(&pixels)) painter_.fill(pixels, shade);
}

double sdl_surface::advance(char32_t code) {
    return typeface_.advance(code) * typeface_size;
}

rect sdl_surface::ink(spr sprite, int frame) {
    const auto [known, is_new] = inks_.try_emplace({sprite, frame});
    if (is_new) {
        const bitmap source = bitmap::load(files_.picture(sprite, frame));
        const rect whole = whole_picture(sprite);
        // Taken from the width but used for both axes, so a picture's texels must be square.
        const double texel = whole.width() / source.width();
        const auto [x, y, width, height] = source.bounds(ink_alpha);
        known->second = rect::at(whole.corner() + point{x * texel, y * texel}, {width * texel, height * texel});
    }
    return known->second;
}

} // namespace host
