#include "engine/chance.h"

#include <utility>

namespace engine {

// SplitMix64: one word of state, and every seed is a good one.
std::uint64_t random_source::next() {
    std::uint64_t mixed = state_ += 0x9E3779B97F4A7C15U;
    mixed = (mixed ^ (mixed >> 30U)) * 0xBF58476D1CE4E5B9U;
    mixed = (mixed ^ (mixed >> 27U)) * 0x94D049BB133111EBU;
    return mixed ^ (mixed >> 31U);
}

double random_source::real(double low, double high) {
    return low + (high - low) * (static_cast<double>(next() >> 11U) * 0x1p-53);
}

whole random_source::between(whole low, whole high) {
    if (high < low) std::swap(low, high);
    return low + static_cast<whole>(next() % (static_cast<std::uint64_t>(high - low) + 1));
}

} // namespace engine
