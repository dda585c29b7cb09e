// Seeded chance, and tables of chances that are pure functions of their draw.
#pragma once

#include "engine/numbers.h"

#include <array>
#include <cstdint>
#include <initializer_list>
#include <iterator>

namespace engine {

// Both ends are possible.
struct int_range {
    int least = 0;
    int most = 0;

    friend bool operator==(int_range, int_range) = default;
};

// The same seed gives the same draws on every platform, which the standard distributions don't promise.
class random_source {
public:
    explicit random_source(std::uint64_t seed) : state_(seed) {}

    // Uniform in [low, high).
    double real(double low, double high);
    double percent() { return real(0, 100); }
    bool chance(double percentage) { return percent() <= percentage && percentage > 0; }

    // Uniform over the whole numbers from low to high, both included.
    whole between(whole low, whole high);
    int between(int low, int high) { return static_cast<int>(between(whole{low}, whole{high})); }
    int within(int_range range) { return between(range.least, range.most); }

    template <class Range>
    auto one_of(const Range& choices) {
        return std::begin(choices)[between(whole{0}, whole{std::ssize(choices)} - 1)];
    }
    template <class T>
    T one_of(std::initializer_list<T> choices) {
        return one_of<std::initializer_list<T>>(choices);
    }

private:
    std::uint64_t next();

    std::uint64_t state_;
};

// A row of a table of chances: it takes the draws above the row before it, up to and including its own bound.
template <class T>
struct weighted {
    double up_to;
    T value;
};

// The value of the row that a draw in [0, 100) falls in. The last row takes whatever is left.
template <class Rows>
constexpr const auto& pick(const Rows& rows, double draw) {
    for (const auto& row : rows) {
        if (draw <= row.up_to) return row.value;
    }
    return std::prev(std::end(rows))->value;
}

} // namespace engine
