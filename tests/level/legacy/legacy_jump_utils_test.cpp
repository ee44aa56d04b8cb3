/*
 * Checks the legacy jump helpers against values worked out by hand for gravity -30 and apex height
 * 3. Times, heights at a time and heights at a distance are compared, including the inputs where
 * the formulas have no ordinary answer.
 */
#include "level/legacy/jump/jump_utils.hpp"

#include <gtest/gtest.h>

#include <cmath>

namespace zarn::runner {
namespace {

constexpr float G = -30.0f;

TEST(LegacyJumpUtils, TheLegacyNamesGiveTheGamesArcs) {
    const float duration = JumpUtils::JumpTime(3.0f, G);
    EXPECT_NEAR(duration, 2.0f * std::sqrt(0.2f), 1e-6f);
    EXPECT_NEAR(duration, 0.894f, 1e-3f);
    EXPECT_NEAR(JumpUtils::EvaluateJump(G, duration, duration * 0.5f), 3.0f, 1e-4f);
    EXPECT_EQ(JumpUtils::JumpTime(0.0f, 1.35f, 3.0f, G), JumpUtils::JumpTime(0.0f, 1.35f, 3.0f, G, -1.0f))
        << "the four-argument form is the falling branch";
    // Rising to 3 takes sqrt(2 * 3 / 30) = 0.447 and falling back to 1.35 takes sqrt(2 * 1.65 /
    // 30) = 0.332, so the time is about 0.779; feeding it back must return the height.
    EXPECT_NEAR(JumpUtils::RelativeJumpY(JumpUtils::JumpTime(0.0f, 1.35f, 3.0f, G), 3.0f, G), 1.35f, 1e-4f);
    EXPECT_GT(JumpUtils::JumpTime(0.0f, 1.35f, 3.0f, G), JumpUtils::JumpApexTime(3.0f, G));
}

TEST(LegacyJumpUtils, GetHeightAtPointIsAClampedParabolaAndZeroOverNoDistance) {
    struct Case {
        float z, d, h, expected;
    };
    const Case cases[] = {
        {6.0f, 12.0f, 3.0f, 3.0f},  {0.0f, 12.0f, 3.0f, 0.0f},  {12.0f, 12.0f, 3.0f, 0.0f}, {15.0f, 12.0f, 3.0f, 0.0f},
        {3.0f, 12.0f, -2.0f, 0.0f}, {6.0f, 12.0f, -2.0f, 0.0f}, {0.0f, 0.0f, 3.0f, 0.0f},   {2.0f, 0.0f, 3.0f, 0.0f},
    };
    for (const Case& c : cases) {
        const float height = JumpCurve::GetHeightAtPoint(c.z, c.d, c.h);
        EXPECT_FALSE(std::isnan(height)) << "z " << c.z << " d " << c.d << " h " << c.h;
        EXPECT_NEAR(height, c.expected, 1e-5f) << "z " << c.z << " d " << c.d << " h " << c.h;
    }
}

TEST(LegacyJumpUtils, ComputeDurationFallsBackToAWholeJumpWhenTheEndIsAboveTheApex) {
    const JumpUtils::JumpCurve below{G, 3.0f, -1.0f};
    EXPECT_NEAR(below.ComputeDuration(), JumpUtils::JumpTime(0.0f, -1.0f, 3.0f, G), 1e-6f);
    // An end at 5 is out of reach for an arc that peaks at 3, so the raw time is NaN and the
    // duration becomes twice the apex time, 0.894.
    const JumpUtils::JumpCurve above{G, 3.0f, 5.0f};
    EXPECT_TRUE(std::isnan(JumpUtils::JumpTime(0.0f, 5.0f, 3.0f, G)));
    EXPECT_NEAR(above.ComputeDuration(), 2.0f * JumpUtils::JumpApexTime(3.0f, G), 1e-6f);
}

}  // namespace
}  // namespace zarn::runner
