#include "host/drawing/sdl_surface.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>
#include <vector>

namespace host {

using namespace engine;

namespace {

constexpr double screens_of_textures = 6; // the budget for textures grows with the window, as they do
constexpr double least_texture_budget = 22 << 20;
constexpr double baseline = 11.3; // below the top of a line; it puts Hangul in the line's middle
constexpr int glyph_detail = 2;   // texels to a pixel, so that a glyph stays sharp between two pixels
constexpr int largest_glyph = 512;
constexpr std::uint8_t ink_alpha = 128;

rect whole_picture(spr sprite) {
    return rect::at({}, info(sprite).size).grown(picture_margin);
}

std::array<point, 4> corners_of(const rect& area) {
    return {{{area.left, area.top}, {area.right, area.top}, {area.right, area.bottom}, {area.left, area.bottom}}};
}

// How far a point lies across and down an area, each from 0 to 1.
point share_of(const rect& area, point p) {
    return {std::clamp((p.x - area.left) / area.width(), 0.0, 1.0),
            std::clamp((p.y - area.top) / area.height(), 0.0, 1.0)};
}

SDL_FPoint to_sdl(point p) {
    return {static_cast<float>(p.x), static_cast<float>(p.y)};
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

rect letterbox(point screen, point view) {
    const double zoom = std::min(screen.x / view.x, screen.y / view.y);
    const point size{std::max(std::round(view.x * zoom), 1.0), std::max(std::round(view.y * zoom), 1.0)};
    return rect::at({std::floor((screen.x - size.x) / 2), std::floor((screen.y - size.y) / 2)}, size);
}

SDL_Rect to_pixels(const rect& area) {
    const auto nearest = [](double edge) { return static_cast<int>(std::lround(edge)); };
    const int left = nearest(area.left);
    const int top = nearest(area.top);
    return {left, top, nearest(area.right) - left, nearest(area.bottom) - top};
}

sdl_surface::sdl_surface(SDL_Renderer& renderer, shipped_files files)
    : renderer_(renderer), files_(std::move(files)), typeface_(files_.typeface()) {
    SDL_SetRenderDrawBlendMode(&renderer_, SDL_BLENDMODE_BLEND);
}

void sdl_surface::begin(const rect& view) {
    if (!std::exchange(keeps_frame_, false)) clear(view.size());
    view_corner_ = view.corner();
    zoom_ = std::max(screen_size_.x / view.width(), screen_size_.y / view.height());
}

void sdl_surface::clear(point view_size) {
    const rect screen = letterbox(size_from(SDL_GetRendererOutputSize, &renderer_), view_size);
    const SDL_Rect viewport = to_pixels(screen);
    SDL_RenderSetViewport(&renderer_, &viewport);
    SDL_SetRenderDrawColor(&renderer_, 0, 0, 0, 255);
    SDL_RenderClear(&renderer_);

    screen_size_ = screen.size();
    const double screen_bytes = screen.width() * screen.height() * sizeof(bitmap::pixel);
    textures_.begin_frame(static_cast<std::size_t>(std::max(screens_of_textures * screen_bytes, least_texture_budget)));
}

void sdl_surface::picture(spr sprite, const rect& part, point at, const look& how) {
    const auto& shape = info(sprite);
    placement place{on_screen(at), rotated({how.scale.x * zoom_, 0}, how.angle),
                    rotated({0, how.scale.y * zoom_}, how.angle)};
    place.origin = place(point{} - shape.origin);
    if (!shows(part, place)) return;

    const int frame = static_cast<int>(how.frame);
    const int detail = detail_for(sprite, zoom_ * std::max(std::abs(how.scale.x), std::abs(how.scale.y)));
    const int first = in_one_strip(shape) ? 0 : frame;
    const texture& image = textures_.get({shape.picture, first, detail}, [&] {
        return load_frames(sprite, first, in_one_strip(shape) ? shape.frames : 1, detail);
    });
    const point along{(frame - first) * whole_picture(sprite).width(), 0};
    place.origin = place(point{} - along);
    show(image, part.moved(along), place, rect::at(along, shape.size), how.tint, how.alpha);
}

texture sdl_surface::load_frames(spr sprite, int first, int count, int detail) {
    bitmap strip = bitmap::load(files_.picture(sprite, first));
    rect whole = whole_picture(sprite);
    const int width = strip.width();
    const int rendered = static_cast<int>(std::lround(std::log2(width / whole.width())));
    if (count > 1) strip = strip.cut({0, 0, count * width, strip.height()});
    for (int i = 1; i < count; ++i) strip.paste(bitmap::load(files_.picture(sprite, first + i)), i * width, 0);
    whole.right = whole.left + count * whole.width();
    return make_texture(renderer_, strip, whole, std::max(rendered - detail, 0));
}

void sdl_surface::glyph(char32_t code, point at, double scale, const tint& paint, double alpha) {
    const double em = typeface_size * scale * zoom_;
    placement place{on_screen(at + point{0, baseline * scale}), {em, 0}, {0, em}};
    place.origin.y = std::round(place.origin.y);
    constexpr rect reach{-1, -2, 2, 1};
    if (!shows(reach, place)) return;

    const int size = std::clamp(static_cast<int>(std::lround(em * glyph_detail)), 1, largest_glyph);
    const texture& image = textures_.get({{}, static_cast<int>(code), size}, [&] {
        const auto drawn = typeface_.rasterise(code, size);
        return make_texture(renderer_, drawn.pixels, drawn.area);
    });
    constexpr rect line{0, -baseline / typeface_size, 1, (typeface_line - baseline) / typeface_size};
    show(image, reach, place, line, paint, alpha);
}

bool sdl_surface::shows(const rect& part, const placement& place) const {
    const point extent{std::abs(place.across.x) * part.width() + std::abs(place.down.x) * part.height(),
                       std::abs(place.across.y) * part.width() + std::abs(place.down.y) * part.height()};
    return rect::around(place(part.centre()), extent).overlaps(rect::at({}, screen_size_));
}

void sdl_surface::show(const texture& image, const rect& part, const placement& place, const rect& tinted,
                       const tint& paint, double alpha) {
    const rect cut = part.clipped(image.area);
    if (cut.empty()) return;
    std::array<SDL_Vertex, 4> quad{};
    std::ranges::transform(corners_of(cut), quad.begin(), [&](point corner) {
        return SDL_Vertex{to_sdl(place(corner)), colour_at(paint, share_of(tinted, corner), alpha),
                          to_sdl(share_of(image.area, corner))};
    });
    constexpr std::array triangles{0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(&renderer_, image.pixels.get(), quad.data(), quad.size(), triangles.data(), triangles.size());
}

void sdl_surface::fill(const rect& area, colour paint, double alpha, double corner_radius) {
    const rect exact = rect::at(on_screen(area.corner()), area.size() * zoom_);
    const SDL_Color shade = colour_at(paint, {}, alpha);
    if (corner_radius > 0) return fill_rounded(exact, corner_radius * zoom_, shade);

    // On whole pixels, so that edges are sharp and neighbours meet without a seam.
    const SDL_Rect pixels = to_pixels(exact.clipped(rect::at({}, screen_size_)));
    SDL_SetRenderDrawColor(&renderer_, shade.r, shade.g, shade.b, shade.a);
    if (!SDL_RectEmpty(&pixels)) SDL_RenderFillRect(&renderer_, &pixels);
}

// A solid fan within a rim, one pixel wide, that fades out.
void sdl_surface::fill_rounded(const rect& pixels, double radius, SDL_Color paint) {
    radius = std::min({radius, pixels.width() / 2, pixels.height() / 2});
    const int steps = 2 + static_cast<int>(std::sqrt(radius));
    const SDL_Color clear{paint.r, paint.g, paint.b, 0};

    std::vector<SDL_Vertex> rim; // inner and outer by turns, clockwise
    double start = 180;
    for (const point centre : corners_of(pixels.grown(-radius))) {
        for (int step = 0; step <= steps; ++step) {
            const point outward = heading(start - 90.0 * step / steps);
            rim.push_back({to_sdl(centre + outward * std::max(radius - 0.5, 0.0)), paint, {}});
            rim.push_back({to_sdl(centre + outward * (radius + 0.5)), clear, {}});
        }
        start -= 90;
    }
    const int count = static_cast<int>(rim.size());
    std::vector<int> triangles;
    for (int here = 0; here < count; here += 2) {
        const int next = (here + 2) % count;
        triangles.insert(triangles.end(), {0, here, next, here, here + 1, next, next, here + 1, next + 1});
    }
    SDL_RenderGeometry(&renderer_, nullptr, rim.data(), count, triangles.data(), static_cast<int>(triangles.size()));
}

double sdl_surface::advance(char32_t code) {
    return typeface_.advance(code) * typeface_size;
}

rect sdl_surface::ink(spr sprite, int frame) {
    const auto [known, is_new] = inks_.try_emplace({sprite, frame});
    if (is_new) {
        const bitmap source = bitmap::load(files_.picture(sprite, frame));
        const rect whole = whole_picture(sprite);
        const double texel = whole.width() / source.width();
        const auto [x, y, width, height] = source.bounds(ink_alpha);
        known->second = rect::at(whole.corner() + point{x * texel, y * texel}, {width * texel, height * texel});
    }
    return known->second;
}

} // namespace host
