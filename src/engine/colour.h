// Colours, and the tint that multiplies a picture or a text.
#pragma once

#include <cstdint>

namespace engine {

struct colour {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;

    friend constexpr bool operator==(colour, colour) = default;
};

constexpr colour black{0, 0, 0};
constexpr colour white{255, 255, 255};
constexpr colour red{255, 0, 0};
constexpr colour yellow{255, 255, 0};

// One colour, a gradient from top to bottom, or four corners clockwise from the top left.
struct tint {
    constexpr tint(colour all = white) : tint(all, all) {}
    constexpr tint(colour top, colour bottom) : tint(top, top, bottom, bottom) {}
    constexpr tint(colour a, colour b, colour c, colour d)
        : top_left(a), top_right(b), bottom_right(c), bottom_left(d) {}

    friend constexpr bool operator==(const tint&, const tint&) = default;

    colour top_left, top_right, bottom_right, bottom_left;
};

} // namespace engine
