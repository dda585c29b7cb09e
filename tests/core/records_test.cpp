/*
 * Checks that a real number becomes a bonus of whole and tenths, held within bounds.
 */
#include "core/records.h"

#include <gtest/gtest.h>

#include <cmath>

namespace dornwick {
namespace {

TEST(bonus, keeps_its_tenth_at_the_bound_and_reads_back_as_it_was_written) {
    // 12.35 rounds up to 4 tenths, while 999999999.3 is cut to 100000 yet keeps its 3; negative
    // numbers and NaN give zero.
    const std::pair<double, bonus> cases[] = {
        {3.1, {3, 1}}, {12.35, {12, 4}}, {100000.6, {100000, 6}}, {999999999.3, {100000, 3}},
        {-5, {0, 0}},  {NAN, {0, 0}},    {1e308, {100000, 0}},    {0.04, {0, 0}},
    };
    for (const auto& [value, read] : cases) {
        const bonus once = bonus::from_real(value);
        EXPECT_EQ(once, read) << value;
        EXPECT_EQ(bonus::from_real(once.real()), once) << value;
    }
}

} // namespace
} // namespace dornwick
