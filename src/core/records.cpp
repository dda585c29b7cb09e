#include "core/records.h"

#include <algorithm>

namespace dornwick {

// The tenth, a grade or a favoured stat, is kept when the points are cut back, so that a bonus at the bound reads back
// as it was written.
bonus bonus::from_real(double value) {
    constexpr whole most_points = 100000; // far beyond any species, and far from overflowing a stat
    const whole all_tenths = to_whole(std::clamp(value, 0.0, 1e12) * 10); // a bound well within a real's tenths
    return {static_cast<int>(std::min(all_tenths / 10, most_points)), static_cast<int>(all_tenths % 10)};
}

} // namespace dornwick
