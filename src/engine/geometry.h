// Points, boxes and directions. y grows downward; angles are degrees, counter-clockwise, 0 to the right.
#pragma once

#include <algorithm>

namespace engine {

struct point {
    double x = 0;
    double y = 0;

    friend constexpr point operator+(point a, point b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr point operator-(point a, point b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr point operator*(point a, double factor) { return {a.x * factor, a.y * factor}; }
    friend constexpr bool operator==(point, point) = default;
};

// Includes its left and top edges, excludes the other two.
struct rect {
    double left = 0;
    double top = 0;
    double right = 0;
    double bottom = 0;

    static constexpr rect at(point corner, point size) {
        return {corner.x, corner.y, corner.x + size.x, corner.y + size.y};
    }
    static constexpr rect around(point centre, point size) { return at(centre - size * 0.5, size); }

    constexpr double width() const { return right - left; }
    constexpr double height() const { return bottom - top; }
    constexpr point size() const { return {width(), height()}; }
    constexpr point corner() const { return {left, top}; }
    constexpr point centre() const { return {(left + right) / 2, (top + bottom) / 2}; }
    constexpr rect moved(point by) const { return {left + by.x, top + by.y, right + by.x, bottom + by.y}; }
    constexpr rect grown(double by) const { return {left - by, top - by, right + by, bottom + by}; }
    // Empty when the two don't overlap.
    constexpr rect clipped(const rect& to) const {
        return {std::max(left, to.left), std::max(top, to.top), std::min(right, to.right), std::min(bottom, to.bottom)};
    }
    constexpr bool empty() const { return right <= left || bottom <= top; }
    constexpr bool contains(point p) const { return p.x >= left && p.x < right && p.y >= top && p.y < bottom; }
    constexpr bool overlaps(const rect& other) const {
        return left < other.right && other.left < right && top < other.bottom && other.top < bottom && !empty() &&
               !other.empty();
    }
    friend constexpr bool operator==(const rect&, const rect&) = default;
};

constexpr double squared_distance(point a, point b) {
    return (a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y);
}
double distance(point a, point b);
// The gap between the nearest edges; 0 when they touch.
double distance(const rect& a, const rect& b);
double distance(const rect& box, point p);

// The same angle within [0, 360).
double normal_angle(double degrees);
// A step of length 1; exact along the axes, so that level motion never drifts.
point heading(double degrees);
// 0 when the two points coincide.
double bearing(point from, point to);
point rotated(point p, double degrees);

} // namespace engine
