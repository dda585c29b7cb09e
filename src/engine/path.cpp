/*
 * Rounds a closed polygon by repeatedly cutting its corners, then tabulates the distance to each
 * point so that at() can turn a distance into a position.
 */
#include "engine/path.h"

#include <algorithm>
#include <cmath>

namespace engine {

looping_path::looping_path(std::span<const point> corners) : points_(corners.begin(), corners.end()) {
    constexpr int smoothing_passes = 4;
    for (int pass = 0; pass < smoothing_passes; ++pass) {
        std::vector<point> cut;
        for (std::size_t i = 0; i < points_.size(); ++i) {
            const point edge = points_[(i + 1) % points_.size()] - points_[i];
            // An edge from 0 to 8 leaves points at 2 and 6. Each pass doubles the count, so 4
            // corners end as 64 points.
            cut.push_back(points_[i] + edge * 0.25);
            cut.push_back(points_[i] + edge * 0.75);
        }
        points_ = std::move(cut);
    }
    points_.push_back(points_.front());
    distance_.push_back(0);
    for (std::size_t i = 1; i < points_.size(); ++i) {
        distance_.push_back(distance_.back() + distance(points_[i - 1], points_[i]));
    }
}

point looping_path::at(double travelled) const {
    const double along = std::fmod(travelled, distance_.back());
    // Finds the first point beyond the distance, so the divisor below is above zero even where
    // points coincide. The distance travelled must not be negative, or there is no point before
    // it.
    const auto to = static_cast<std::size_t>(std::ranges::upper_bound(distance_, along) - distance_.begin());
    const double share = (along - distance_[to - 1]) / (distance_[to] - distance_[to - 1]);
    return points_[to - 1] + (points_[to] - points_[to - 1]) * share;
}

} // namespace engine
