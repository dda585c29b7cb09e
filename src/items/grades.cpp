/*
 * Turns a draw in percent into a grade, except that the listed equipment is legend whatever the
 * draw.
 */
#include "items/grades.h"

#include "engine/chance.h"

#include <algorithm>

namespace dornwick {

namespace {

// Each limit is a running total, so magic has the 30 percent from 50 to 80 and legend the last
// 0.1.
constexpr auto grade_roll = std::to_array<weighted<grade>>({
    {50.0, grade::normal},
    {80.0, grade::magic},
    {93.9, grade::rare},
    {98.9, grade::epic},
    {99.9, grade::unique},
    {100.0, grade::legend},
});

constexpr std::array born_legends{42, 67, 68, 69, 70, 71, 78, 79, 80, 81, 82};

} // namespace

grade grade_for(double draw) {
    return pick(grade_roll, draw);
}

grade first_grade(item_id num, double draw) {
    return std::ranges::count(born_legends, num, item::equipment) > 0 ? grade::legend : grade_for(draw);
}

} // namespace dornwick
