#include "core/records.h"

#include <algorithm>

namespace dornwick {

bonus bonus::from_real(double value) {
    constexpr double most_points = 100000; // far beyond any species, and far from overflowing a stat
    const auto all_tenths = static_cast<int>(to_whole(std::clamp(value, 0.0, most_points) * 10));
    return {all_tenths / 10, all_tenths % 10};
}

} // namespace dornwick
