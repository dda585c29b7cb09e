/*
 * Rounds, prints and reads numbers. Both printing functions go through fixed(), which uses
 * to_chars and so doesn't depend on the locale; parse_real() reads with from_chars for the same
 * reason.
 */
#include "engine/numbers.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

namespace engine {

namespace {

template <class... Precision>
std::string fixed(double value, Precision... precision) {
    std::array<char, 400> buffer{}; // room for the longest double
    // Adding 0.0 turns -0.0 into 0.0, so a negative zero prints without its sign.
    const double unsigned_zero = value + 0.0;
    const auto written =
        std::to_chars(buffer.begin(), buffer.end(), unsigned_zero, std::chars_format::fixed, precision...);
    return {buffer.begin(), written.ptr};
}

} // namespace

double rounded(double value) {
    return std::nearbyint(value);
}

whole to_whole(double value) {
    constexpr double limit = 0x1p53;
    // The clamp comes before the cast, because converting a real beyond the integer's range is
    // undefined. Infinities end at the limits; NaN passes through a clamp, so it is caught first.
    return std::isnan(value) ? 0 : static_cast<whole>(rounded(std::clamp(value, -limit, limit)));
}

std::string to_text(double value) {
    // 2.999999 is within the tolerance of 3 and prints as "3"; 2.5 prints as "2.50".
    return about(value, rounded(value)) ? fixed(rounded(value), 0) : fixed(value, 2);
}

std::string to_exact_text(double value) {
    return fixed(value);
}

std::optional<double> parse_real(std::string_view text) {
    while (text.starts_with(' ')) text.remove_prefix(1);
    while (text.ends_with(' ')) text.remove_suffix(1);
    double value = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), value);
    // The end check refuses "12px", and isfinite() refuses "inf" and "nan", which from_chars
    // accepts.
    if (error != std::errc{} || end != text.end() || !std::isfinite(value)) return std::nullopt;
    return value;
}

std::string digits_of(std::string_view text) {
    std::string digits{text};
    std::erase_if(digits, [](char c) { return c < '0' || c > '9'; });
    return digits;
}

} // namespace engine
