/*
 * Checks that TruncateToInt cuts off the fraction, clamps values outside the 32-bit range to its
 * nearest end and turns NaN into 0.
 */
#include "core/utils/truncate_to_int.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

namespace zarn::common {
namespace {

TEST(TruncateToInt, TruncatesTowardZeroAndSaturatesWhatAPlainCastLeavesUndefined) {
    constexpr std::int32_t max = std::numeric_limits<std::int32_t>::max();
    constexpr std::int32_t min = std::numeric_limits<std::int32_t>::min();
    // 2147483647.9 fits once its fraction is gone, while 3.0e9 has to be clamped; both end at the
    // maximum.
    const struct {
        double value;
        std::int32_t expected;
    } cases[] = {
        {2.9, 2},
        {-2.9, -2},
        {0.0, 0},
        {std::numeric_limits<double>::quiet_NaN(), 0},
        {std::numeric_limits<double>::infinity(), max},
        {-std::numeric_limits<double>::infinity(), min},
        {3.0e9, max},
        {-3.0e9, min},
        {2147483647.9, max},
        {-2147483648.9, min},
        {static_cast<double>(2147483648.0f), max},  // the float nearest to the int max is above it
    };
    for (const auto& c : cases) EXPECT_EQ(TruncateToInt(c.value), c.expected) << c.value;
    // A float converts to double without loss, so one overload taking double gives the right
    // result.
    EXPECT_EQ(TruncateToInt(1.5f), 1) << "floats widen exactly";
}

}  // namespace
}  // namespace zarn::common
