/*
 * Checks the jump formulas against hand-computed values for a constant pull of -30, then the
 * height profile over a distance and the run speed after a distance. The formulas build on each
 * other: height and pull give the take-off velocity, that gives the apex time, and twice the apex
 * time gives the whole jump. Several tests therefore compare one function with another instead of
 * with a number. Jumps that cannot happen come out as NaN, except where ComputeDuration falls
 * back.
 */
#include "player/model/jump_utils.hpp"

#include <gtest/gtest.h>

#include <cmath>

#include "player/model/configs/player_movement_config.hpp"
#include "player/model/movement_utils.hpp"

namespace zarn::tubeway2 {
namespace {

// The pull is signed and must be negative for a jump to have an apex.
constexpr float G = -30.0f;

TEST(JumpUtils, TheDefaultJumpRisesForHalfItsTime) {
    // The velocity is sqrt(2 * 30 * 3) = sqrt(180) = 13.4164. Dividing by 30 gives the apex time
    // 0.4472, and doubling that gives the jump time.
    EXPECT_NEAR(JumpUtils::InitialJumpVelocity(3.0f, G), 13.4164f, 1e-4f);
    EXPECT_NEAR(JumpUtils::JumpApexTime(3.0f, G), 0.4472f, 1e-4f);
    EXPECT_NEAR(JumpUtils::JumpTime(3.0f, G), 0.8944f, 1e-4f);
    EXPECT_NEAR(JumpUtils::InitialJumpVelocity(8.0f, G), 21.9089f, 1e-4f);
    EXPECT_NEAR(JumpUtils::InitialJumpVelocity(1.0f, G), 7.7460f, 1e-4f);
    const float apex = JumpUtils::JumpApexTime(3.0f, G);
    EXPECT_NEAR(JumpUtils::RelativeJumpY(apex, 3.0f, G), 3.0f, 1e-4f);
    EXPECT_NEAR(JumpUtils::JumpVelocityAt(apex, 3.0f, G), 0.0f, 1e-4f);
    EXPECT_NEAR(JumpUtils::FallingFromRestY(1.0f, G), -15.0f, 1e-6f);
    EXPECT_EQ(JumpUtils::InitialJumpVelocity(0.0f, G), 0.0f);
    // With a positive pull the value under the root is negative, so the result is NaN and callers
    // have to keep the sign right.
    EXPECT_TRUE(std::isnan(JumpUtils::InitialJumpVelocity(3.0f, 30.0f))) << "no apex under an upward pull";
}

TEST(JumpUtils, EvaluateJumpJoinsBothEnds) {
    // The arguments are start height, end height, pull, duration and time. To get from 1 to 4 in 2
    // seconds the take-off velocity is (3 + 60) / 2 = 31.5, and 1 + 63 - 60 = 4 at the end.
    EXPECT_NEAR(JumpUtils::EvaluateJump(1.0f, 4.0f, G, 2.0f, 0.0f), 1.0f, 1e-5f);
    EXPECT_NEAR(JumpUtils::EvaluateJump(1.0f, 4.0f, G, 2.0f, 2.0f), 4.0f, 1e-4f);
    // The short form starts and ends at height 0: over 1 second the take-off velocity is 15, so
    // halfway the height is 7.5 - 3.75 = 3.75.
    EXPECT_NEAR(JumpUtils::EvaluateJump(G, 1.0f, 0.5f), 3.75f, 1e-5f);
    const float u = JumpUtils::EvalulateInitialJumpVelocity(0.0f, 0.0f, G, JumpUtils::JumpTime(3.0f, G));
    EXPECT_NEAR(u, 13.4164f, 1e-3f);
}

TEST(JumpUtils, JumpTimeBranches) {
    const float h = 3.0f;
    // The sign of the last argument picks the root: negative for the passage on the way down,
    // positive for the one on the way up. At the start height these are the landing and the
    // take-off at time 0.
    EXPECT_NEAR(JumpUtils::JumpTime(0.0f, 0.0f, h, G, -1.0f), JumpUtils::JumpTime(h, G), 1e-5f);
    EXPECT_NEAR(JumpUtils::JumpTime(0.0f, 0.0f, h, G, 1.0f), 0.0f, 1e-6f);
    // Passing 1.35 up and down: both roots of the parabola, around the apex.
    const float up = JumpUtils::JumpTime(0.0f, 1.35f, h, G, 1.0f);
    // The roots are (13.416 ± sqrt(180 - 81)) / 30, about 0.116 and 0.779, and they lie evenly
    // around the apex, so their sum is the whole jump time.
    const float down = JumpUtils::JumpTime(0.0f, 1.35f, h, G, -1.0f);
    EXPECT_NEAR(JumpUtils::RelativeJumpY(up, h, G), 1.35f, 1e-4f);
    EXPECT_NEAR(JumpUtils::RelativeJumpY(down, h, G), 1.35f, 1e-4f);
    EXPECT_NEAR(up + down, JumpUtils::JumpTime(h, G), 1e-5f);
    EXPECT_TRUE(std::isnan(JumpUtils::JumpTime(0.0f, 4.0f, h, G, -1.0f))) << "the end lies above the apex";
}

TEST(JumpUtils, ComputeDurationFallsBackToAWholeJumpAboveTheApex) {
    EXPECT_NEAR((JumpUtils::JumpCurve{G, 3.0f, -1.0f}.ComputeDuration()),
                JumpUtils::JumpTime(0.0f, -1.0f, 3.0f, G, -1.0f), 1e-6f);
    // An end at 5 is above the apex at 3, where JumpTime alone would give NaN; the duration is
    // then the 0.8944 seconds of a jump back to its start height.
    EXPECT_NEAR((JumpUtils::JumpCurve{G, 3.0f, 5.0f}.ComputeDuration()), 2.0f * JumpUtils::JumpApexTime(3.0f, G),
                1e-6f);
}

TEST(JumpCurve, GetHeightAtPointIsAClampedParabolaOverTheDistance) {
    struct Case {
        float z, d, h, expected;
    };
    // Between the ends the height is 4h * z(d - z) / d², so z = 2.5 gives 8 * 2.5 * 7.5 / 100 =
    // 1.5. Points outside the distance, and a distance of 0, give height 0.
    const Case cases[] = {{0.0f, 10.0f, 2.0f, 0.0f},  {5.0f, 10.0f, 2.0f, 2.0f},  {2.5f, 10.0f, 2.0f, 1.5f},
                          {10.0f, 10.0f, 2.0f, 0.0f}, {12.0f, 10.0f, 2.0f, 0.0f}, {-1.0f, 10.0f, 2.0f, 0.0f},
                          {5.0f, 10.0f, 0.0f, 0.0f},  {2.0f, 10.0f, 0.0f, 0.0f},  {0.0f, 0.0f, 2.0f, 0.0f},
                          {1.0f, 0.0f, 2.0f, 0.0f}};
    for (const Case& c : cases)
        EXPECT_NEAR(JumpCurve::GetHeightAtPoint(c.z, c.d, c.h), c.expected, 1e-5f)
            << "z " << c.z << " d " << c.d << " h " << c.h;
}

TEST(MovementUtils, GetVelocityAtIsTheSpeedAfterThatDistance) {
    PlayerMovementConfig config;
    // The curve is set explicitly because the expected speeds between 18 and 36 depend on its
    // shape.
    config._speedCurve = plat::AnimationCurve::linear(0.0f, 0.0f, 1.0f, 1.0f);
    EXPECT_NEAR(MovementUtils::GetVelocityAt(1000.0f, config), 22.54f, 0.01f);
    EXPECT_FLOAT_EQ(MovementUtils::GetVelocityAt(0.0f, config), 18.0f);
    EXPECT_FLOAT_EQ(MovementUtils::GetVelocityAt(1e7f, config), 36.0f) << "clamped to the end speed";
}

}  // namespace
}  // namespace zarn::tubeway2
