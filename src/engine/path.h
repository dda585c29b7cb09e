// A closed route through fixed points, walked by distance.
#pragma once

#include "engine/geometry.h"

#include <span>
#include <vector>

namespace engine {

class looping_path {
public:
    // The route rounds off the corners. It needs at least two different ones.
    explicit looping_path(std::span<const point> corners);

    point at(double travelled) const;

private:
    std::vector<point> points_;    // the first is repeated at the end
    std::vector<double> distance_; // from the start to each point
};

} // namespace engine
