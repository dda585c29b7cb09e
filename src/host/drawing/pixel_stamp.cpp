#include "host/drawing/pixel_stamp.h"

#include "host/drawing/blending.h"

#include <algorithm>
#include <cmath>

namespace host {

using namespace engine;

namespace {

using pixel = bitmap::pixel;

constexpr int margin = 1;
constexpr int rows_ahead = 4;

// A quantity that changes evenly over the page.
struct slope {
    double at_origin, per_x, per_y;

    // At a pixel's centre.
    double at(int x, int y) const { return at_origin + per_x * (x + 0.5) + per_y * (y + 0.5); }
    // What runs from `first` to `last` as this runs from 0 to 1.
    slope between(double first, double last) const {
        const double range = last - first;
        return {first + at_origin * range, per_x * range, per_y * range};
    }
};

// The pixels of a row or a column, from `first` up to but not including `end`.
struct run {
    int first, end;

    // Those whose centres lie between two edges.
    run between(double low, double high) const {
        const auto pixel_after = [&](double edge) {
            return end - static_cast<int>(std::clamp(end + 0.5 - edge, 0.0, 1.0 * end - first)); // rounds up
        };
        return {pixel_after(low), pixel_after(high)};
    }

    // Those in row y at which a share is from 0 to 1.
    run inside(const slope& share, int y) const {
        const double at_left = share.at_origin + share.per_y * (y + 0.5);
        if (share.per_x == 0) return at_left >= 0 && at_left < 1 ? *this : run{};
        const double zero = -at_left / share.per_x;
        const double one = (1 - at_left) / share.per_x;
        return between(std::min(zero, one), std::max(zero, one));
    }
};

// A place among the texels, in fixed point. On a whole number it shows that texel alone.
struct place {
    static constexpr int fraction_bits = 32;
    static constexpr int weight_bits = fraction_bits - 8;
    static constexpr std::int64_t one = std::int64_t{1} << fraction_bits;

    place(double across, double down) : x(fixed(across)), y(fixed(down)) {}

    static std::int64_t fixed(double texels) {
        constexpr double far = 1 << 20; // only a step out of the picture is longer
        return static_cast<std::int64_t>(std::clamp(texels, -far, far) * one);
    }
    static std::uint16_t weight(std::int64_t along) { return (along >> weight_bits) & (full_weight - 1); }

    std::int64_t x, y;
};

// Half of the finest weight, so that cutting a place down to a weight rounds it.
constexpr double rounding = 0.5 / full_weight;

// The four texels around a place.
struct block {
    const pixel* upper;
    const pixel* lower;
    place at;

    bool shows() const { return (upper[0].a | upper[1].a | lower[0].a | lower[1].a) != 0; }
    channels columns() const { return mix(unpack<2>(upper), unpack<2>(lower), place::weight(at.y)); }
};

// Two samples side by side.
inline channels sample(const block& a, const block& b) {
    const channels of_a = a.columns();
    const channels of_b = b.columns();
    return mix(firsts_of(of_a, of_b), seconds_of(of_a, of_b), weights(place::weight(a.at.x), place::weight(b.at.x)));
}

// `shade` tints the samples for the nth pixel and the next.
void print_sampled(std::span<pixel> row, const bitmap& texels, place at, place step, const auto& shade) {
    const pixel* const corner = &texels.at(0, 0);
    const std::ptrdiff_t pitch = &texels.at(0, 1) - corner;
    const auto next_block = [&] {
        const pixel* upper = corner + (at.y >> place::fraction_bits) * pitch + (at.x >> place::fraction_bits);
        const block found{upper, upper + pitch, at};
        at.x += step.x;
        at.y += step.y;
        return found;
    };
    const int length = static_cast<int>(row.size());
    pixel* ground = row.data();
    int n = 0;
    for (; n + 1 < length; n += 2) {
        const block a = next_block();
        const block b = next_block();
        // A fight's pictures far outgrow the cache, and their rows are too short for the processor to see them coming.
        __builtin_prefetch(a.upper + rows_ahead * pitch);
        __builtin_prefetch(a.lower + rows_ahead * pitch);
        if (a.shows() || b.shows()) lay_over<2>(ground + n, shade(sample(a, b), n));
    }
    if (n == length) return;
    const block last = next_block();
    lay_over(ground + n, shade(sample(last, last), n));
}

// Scenery mostly falls texel on pixel, and is mostly opaque.
void print_as_it_is(std::span<pixel> row, const pixel* texel) {
    for (pixel& ground : row) {
        if (texel->a == 255) {
            ground = *texel;
        } else if (texel->a != 0) {
            lay_over(&ground, unpack(texel));
        }
        ++texel;
    }
}

// The tint runs evenly from the row's first pixel to its last.
void print_row(std::span<pixel> row, const bitmap& texels, place at, place step, channels first, channels last) {
    const auto same = [](channels a, channels b) {
        return std::bit_cast<Uint32>(pack(a)[0]) == std::bit_cast<Uint32>(pack(b)[0]);
    };
    first = firsts_of(first, first);
    last = firsts_of(last, last);
    if (!same(first, last)) {
        const auto weight = [&](int n) {
            return static_cast<std::uint16_t>(n * std::ptrdiff_t{full_weight} / std::ssize(row));
        };
        return print_sampled(row, texels, at, step, [&](channels samples, int n) {
            return product(samples, mix(first, last, weights(weight(n), weight(n + 1))));
        });
    }
    if (!same(first, channels{255, 255, 255, 255})) {
        return print_sampled(row, texels, at, step, [=](channels samples, int) { return product(samples, first); });
    }
    const bool on_a_texel = place::weight(at.x) == 0 && place::weight(at.y) == 0;
    const bool keeps_pace = std::abs(step.x - place::one) * std::ssize(row) < place::one / full_weight && step.y == 0;
    if (!on_a_texel || !keeps_pace)
        return print_sampled(row, texels, at, step, [](channels samples, int) { return samples; });
    print_as_it_is(row, &texels.at(static_cast<int>(at.x / place::one), static_cast<int>(at.y / place::one)));
}

} // namespace

pixel_stamp::pixel_stamp(bitmap& page, const bitmap& picture)
    : page_(page),
      texels_(picture.cut({-margin, -margin, picture.width() + 2 * margin, picture.height() + 2 * margin})) {
    for (int y = 0; y < texels_.height(); ++y) {
        for (pixel& each : texels_.row(y)) {
            if (each.a != 255) each = pack(premultiplied(each))[0];
        }
    }
}

void pixel_stamp::print(const quad& corners) const {
    const auto& [top_left, top_right, bottom_right, bottom_left] = corners;
    const point origin{top_left.position.x, top_left.position.y};
    const point top = point{top_right.position.x, top_right.position.y} - origin;
    const point side = point{bottom_left.position.x, bottom_left.position.y} - origin;
    const double area = top.x * side.y - top.y * side.x;
    if (!std::isnormal(area)) return;

    // How far a pixel lies across and down the quad, each from 0 to 1, and which texel it shows.
    const slope across{(origin.y * side.x - origin.x * side.y) / area, side.y / area, -side.x / area};
    const slope down{(origin.x * top.y - origin.y * top.x) / area, -top.y / area, top.x / area};
    const auto texel = [](double share, int size) { return share * (size - 2 * margin) + margin - 0.5 + rounding; };
    const slope u =
        across.between(texel(top_left.tex_coord.x, texels_.width()), texel(bottom_right.tex_coord.x, texels_.width()));
    const slope v =
        down.between(texel(top_left.tex_coord.y, texels_.height()), texel(bottom_right.tex_coord.y, texels_.height()));

    std::array<channels, 4> tints{};
    std::ranges::transform(corners, tints.begin(), [](const SDL_Vertex& each) { return premultiplied(each.color); });
    const auto tint_at = [&](int x, int y) {
        const auto weight = [&](const slope& share) {
            return static_cast<std::uint16_t>(std::clamp(share.at(x, y), 0.0, 1.0) * full_weight);
        };
        return mix(mix(tints[0], tints[1], weight(across)), mix(tints[3], tints[2], weight(across)), weight(down));
    };

    const auto [highest, lowest] = std::minmax({0.0, top.y, side.y, top.y + side.y});
    const run rows = run{0, page_.height()}.between(origin.y + highest, origin.y + lowest);
    const run columns{0, page_.width()};
    const bool upright = across.per_y == 0 && down.per_x == 0; // then every row is as long as any other
    const run upright_row = columns.inside(across, 0);
    for (int y = rows.first; y < rows.end; ++y) {
        const auto [first, end] = upright ? upright_row : columns.inside(across, y).inside(down, y);
        if (first == end) continue;
        print_row(page_.row(y).subspan(first, end - first), texels_, {u.at(first, y), v.at(first, y)},
                  {u.per_x, v.per_x}, tint_at(first, y), tint_at(end - 1, y));
    }
}

} // namespace host
