// Arithmetic on two whole pixels at once, in one vector register. Colours here are multiplied by their alpha,
// so that no channel exceeds it and no sum overflows.
#pragma once

#include "host/drawing/bitmap.h"

#include <array>
#include <bit>
#include <cstring>

namespace host {

// Two pixels side by side, each channel with room for a product. Where only one is meant, it is the first.
using channels [[gnu::vector_size(16)]] = std::uint16_t;
using channel_bytes [[gnu::vector_size(16)]] = std::uint8_t;

// Weights run from 0 to this.
constexpr int full_weight = 256;

template <int Count = 1>
inline channels unpack(const bitmap::pixel* first) {
    std::uint64_t both = 0;
    std::memcpy(&both, first, Count * sizeof *first);
    using halves [[gnu::vector_size(16)]] = std::uint64_t;
    const auto bytes = std::bit_cast<channel_bytes>(halves{both, 0});
    static_assert(std::endian::native == std::endian::little);
    return std::bit_cast<channels>(
        __builtin_shufflevector(bytes, channel_bytes{}, 0, 16, 1, 17, 2, 18, 3, 19, 4, 20, 5, 21, 6, 22, 7, 23));
}

inline std::array<bitmap::pixel, 2> pack(channels colour) {
    using narrow [[gnu::vector_size(8)]] = std::uint8_t;
    return std::bit_cast<std::array<bitmap::pixel, 2>>(__builtin_convertvector(colour, narrow));
}

inline channels firsts_of(channels a, channels b) {
    return __builtin_shufflevector(a, b, 0, 1, 2, 3, 8, 9, 10, 11);
}

inline channels seconds_of(channels a, channels b) {
    return __builtin_shufflevector(a, b, 4, 5, 6, 7, 12, 13, 14, 15);
}

// One weight for each of the two pixels.
inline channels weights(std::uint16_t first, std::uint16_t second) {
    return firsts_of(channels{} + first, channels{} + second);
}

// With 255 for 1, rounded to the nearest.
inline channels product(channels a, channels b) {
    const channels raised = a * b + 128;
    return (raised + (raised >> 8)) >> 8;
}

// By one weight for all channels, or by one for each.
inline channels mix(channels from, channels to, auto weight) {
    return ((from << 8) + (to - from) * weight + 128) >> 8;
}

inline channels premultiplied(bitmap::pixel colour) {
    return product(unpack(&colour), channels{colour.a, colour.a, colour.a, 255});
}

inline channels premultiplied(SDL_Color colour) {
    return premultiplied(bitmap::pixel{colour.b, colour.g, colour.r, colour.a});
}

template <int Count = 1>
inline void lay_over(bitmap::pixel* ground, channels colour) {
    const channels alpha = __builtin_shufflevector(colour, colour, 3, 3, 3, 3, 7, 7, 7, 7);
    std::memcpy(ground, pack(colour + product(unpack<Count>(ground), 255 - alpha)).data(), Count * sizeof *ground);
}

} // namespace host
