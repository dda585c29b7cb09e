// The one way to round, compare, print and read a number.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Counts that may grow for months: gold, stack sizes, seconds.
using whole = std::int64_t;

constexpr whole seconds_per_hour = 3600;

constexpr double tolerance = 1e-5;

constexpr bool about(double a, double b) {
    return a - b < tolerance && b - a < tolerance;
}

// The nearest whole number; halves go to the even one.
double rounded(double value);

// As rounded(), held within ±2^53 so that any real, even one from a damaged file, converts safely.
whole to_whole(double value);

// For players: whole numbers without decimals, all others with two.
std::string to_text(double value);

// For files: the shortest decimal form that reads back as the same value.
std::string to_exact_text(double value);

// A finite decimal number and nothing else but surrounding blanks.
std::optional<double> parse_real(std::string_view text);

// The decimal digits of a text, in order: "1.0.928" gives "10928".
std::string digits_of(std::string_view text);

} // namespace engine
