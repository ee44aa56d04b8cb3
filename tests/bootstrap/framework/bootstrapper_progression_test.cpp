/*
 * Checks the arithmetic of a progress counter, which holds a goal and a current value and gives
 * their ratio between 0 and 1.
 */
#include "bootstrap/framework/bootstrapper_progression.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

namespace zarn::tubeway2 {
namespace {

using Progression = Bootstrapper::Progression;

TEST(BootstrapperProgression, NormalizedIsTheCappedShareOfTheGoal) {
    struct Case {
        const char* name;
        Progression progress;
        float expected;
    };
    // Each pair is goal, then current. A goal of 0 gives 0 instead of a division by zero, and 9 of
    // 4 is capped at 1.
    const Case cases[] = {
        {"empty goal", {0, 0}, 0.0f},   {"empty goal with progress", {0, 5}, 0.0f},
        {"one of four", {4, 1}, 0.25f}, {"one of three", {3, 1}, 1.0f / 3.0f},
        {"all done", {4, 4}, 1.0f},     {"past the goal", {4, 9}, 1.0f},
    };
    for (const Case& c : cases) EXPECT_FLOAT_EQ(c.progress.Normalized(), c.expected) << c.name;
}

TEST(BootstrapperProgression, AdvanceAddsAndSaturatesInsteadOfWrapping) {
    constexpr std::uint32_t max = std::numeric_limits<std::uint32_t>::max();
    Progression progress{10, 3};
    progress.Advance(4);
    EXPECT_EQ(progress, (Progression{10, 7}));

    Progression nearlyFull{max, max - 1};
    // Plain 32-bit addition would wrap to 3 here, and a nearly full progress would fall back to
    // almost nothing.
    nearlyFull.Advance(5);
    EXPECT_EQ(nearlyFull.Current, max);
    EXPECT_FLOAT_EQ(nearlyFull.Normalized(), 1.0f);
}

}  // namespace
}  // namespace zarn::tubeway2
