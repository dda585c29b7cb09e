/*
 * Measures gaps and turns directions where y grows downward, hence the negated sine and the
 * swapped difference in y. heading and bearing rely on normal_angle, and rotated on heading.
 */
#include "engine/geometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

namespace {
constexpr double radians_per_degree = std::numbers::pi / 180;
}

double distance(point a, point b) {
    return std::sqrt(squared_distance(a, b));
}

double distance(const rect& a, const rect& b) {
    // Boxes that overlap on an axis have no gap there; spans of 0 to 10 and 14 to 20 are 4 apart.
    const point gap{std::max({0.0, a.left - b.right, b.left - a.right}),
                    std::max({0.0, a.top - b.bottom, b.top - a.bottom})};
    return distance(gap, point{});
}

double distance(const rect& box, point p) {
    return distance(box, rect::at(p, {}));
}

double normal_angle(double degrees) {
    if (degrees >= 0 && degrees < 360) return degrees;
    // fmod keeps the sign, so -90 becomes -90 + 360 = 270; the outer one brings 450 back to 90.
    return std::fmod(std::fmod(degrees, 360) + 360, 360);
}

point heading(double degrees) {
    degrees = normal_angle(degrees);
    if (degrees == 0) return {1, 0};
    if (degrees == 90) return {0, -1};
    if (degrees == 180) return {-1, 0};
    if (degrees == 270) return {0, 1};
    return {std::cos(degrees * radians_per_degree), -std::sin(degrees * radians_per_degree)};
}

double bearing(point from, point to) {
    if (from.y == to.y) return to.x < from.x ? 180 : 0;
    return normal_angle(std::atan2(from.y - to.y, to.x - from.x) / radians_per_degree);
}

point rotated(point p, double degrees) {
    const point turn = heading(degrees);
    // Turning {1, 0} by 90 gives {0, -1}, which is up.
    return {p.x * turn.x - p.y * turn.y, p.x * turn.y + p.y * turn.x};
}

} // namespace engine
