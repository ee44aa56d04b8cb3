/*
 * Checks the math helpers from scalars up to whole transforms. The scalar tests use exact or
 * nearly exact values, while the rotation tests mostly turn a known axis and compare where it
 * lands, so they hold whichever sign a quaternion has. Together they fix the conventions that
 * other code relies on: a left-handed frame, angles in degrees, and Euler turns in the order Z, X,
 * Y.
 */
#include "platform/base/math.hpp"

#include <gtest/gtest.h>

#include <cmath>

namespace plat {
namespace {

void ExpectNear(const Vec3& actual, const Vec3& expected, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-5f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-5f) << what;
    EXPECT_NEAR(actual.z, expected.z, 1e-5f) << what;
}

// At 1 a gap of about 5e-7 passes and 2e-6 fails; at 1000000 a gap of 0.5 is again a share of 5e-7
// and passes.
TEST(Math, ApproximatelyUsesARelativeToleranceWithATinyFloor) {
    struct Case {
        float a, b;
        bool equal;
    };
    // One case per row (clang-format would pack the rows into columns).
    // clang-format off
    const Case cases[] = {
        {1.0f, 1.0f, true},
        {1.0f, 1.0000005f, true},
        {1.0f, 1.000002f, false},
        {1000000.0f, 1000000.5f, true},
        {0.0f, 1e-44f, true},   // below 8 * the smallest float
        {0.0f, 1e-30f, false},
        {-1.0f, 1.0f, false},
    };
    // clang-format on
    for (const Case& c : cases) EXPECT_EQ(approximately(c.a, c.b), c.equal) << c.a << " vs " << c.b;
}

TEST(Math, ScalarHelpers) {
    EXPECT_EQ(clamp01(-0.5f), 0.0f);
    EXPECT_EQ(clamp01(1.5f), 1.0f);
    // The factor 2 is clamped to 1, so the result stops at the end value; the unclamped form below
    // goes on to 20.
    EXPECT_EQ(lerp(0.0f, 10.0f, 2.0f), 10.0f);
    EXPECT_EQ(lerp_unclamped(0.0f, 10.0f, 2.0f), 20.0f);
    EXPECT_FLOAT_EQ(repeat(7.5f, 3.0f), 1.5f);
    // A negative input wraps upwards into the range: -0.5 + 3 = 2.5, where a plain remainder would
    // stay negative.
    EXPECT_FLOAT_EQ(repeat(-0.5f, 3.0f), 2.5f);
    // The value climbs to 3 and turns back for the remaining 1, which gives 2.
    EXPECT_FLOAT_EQ(ping_pong(4.0f, 3.0f), 2.0f);
    EXPECT_EQ(sign(0.0f), 1.0f);
    EXPECT_EQ(sign(-2.0f), -1.0f);
    struct Round {
        float in, out;
    };
    // Ties go to the even neighbour, so 1.5 and 2.5 both give 2.
    for (Round r : {Round{0.5f, 0.0f}, Round{1.5f, 2.0f}, Round{2.5f, 2.0f}, Round{-0.5f, -0.0f}, Round{2.6f, 3.0f}}) {
        EXPECT_EQ(round_half_even(r.in), r.out) << r.in;
    }
}

TEST(Math, SmoothDampApproachesWithoutOvershoot) {
    float velocity = 0.0f;
    float x = 0.0f;
    // 120 steps of a sixtieth make two seconds, more than six times the smoothing time of 0.3, so
    // little of the gap is left.
    for (int i = 0; i < 120; ++i) {
        x = smooth_damp(x, 10.0f, velocity, 0.3f, 1.0f / 60.0f);
        ASSERT_LE(x, 10.0f) << "step " << i;
    }
    EXPECT_NEAR(x, 10.0f, 0.01f);
    // One known step: omega = 2 / 0.5, x = 0.4, e = 1 / (1 + 0.4 + 0.0768 + 0.01504)
    velocity = 0.0f;
    // The start lies -1 from the target, and omega * gap * step adds -0.4, so the result is 1 -
    // 1.4 / 1.49184, about 0.0616.
    const float step = smooth_damp(0.0f, 1.0f, velocity, 0.5f, 0.1f);
    EXPECT_NEAR(step, 1.0f + (-1.0f + -0.4f) / 1.49184f, 1e-5f);
}

TEST(Math, EulerAnglesApplyZThenXThenY) {
    // Y turns forward to the right in a left-handed frame.
    ExpectNear(rotate(quat_from_euler({0, 90, 0}), kForward), kRight, "yaw 90");
    // X pitches forward downwards.
    ExpectNear(rotate(quat_from_euler({90, 0, 0}), kForward), Vec3(0, -1, 0), "pitch 90");
    // Z rolls right to up.
    ExpectNear(rotate(quat_from_euler({0, 0, 90}), kRight), kUp, "roll 90");
    // Z first, then X, then Y: right -> up (Z) -> forward (X) -> right (Y).
    ExpectNear(rotate(quat_from_euler({90, 90, 90}), kRight), kRight, "Z then X then Y");
}

TEST(Math, EulerRoundTrips) {
    const Vec3 cases[] = {{10, 20, 30}, {350, 5, 120}, {0, 270, 0}, {45, 0, 300}, {90, 30, 0}, {270, 60, 0}};
    for (const Vec3& e : cases) {
        const Quat q = quat_from_euler(e);
        const Vec3 back = to_euler(q);
        // Rotations are compared instead of angles, because at a pitch of 90 or 270 yaw and roll
        // turn about the same line and many triples give one rotation.
        EXPECT_LT(angle_between(q, quat_from_euler(back)), 1e-2f) << e.x << "," << e.y << "," << e.z;
        for (int i = 0; i < 3; ++i) {
            EXPECT_GE(back[i], 0.0f);
            EXPECT_LT(back[i], 360.0f);
        }
    }
    ExpectNear(to_euler(quat_from_euler({10, 20, 30})), Vec3(10, 20, 30), "plain angles come back as given");
}

TEST(Math, LookRotationPointsForwardAlongTheDirection) {
    // The last direction is parallel to up, which leaves the roll open, so the loop checks the
    // forward axis alone.
    const Vec3 dirs[] = {{1, 0, 0}, {0, 0, -1}, {1, 1, 1}, {0, 1, 0}};
    for (const Vec3& d : dirs) {
        const Quat q = look_rotation(d);
        ExpectNear(rotate(q, kForward), glm::normalize(d), "forward");
    }
    ExpectNear(rotate(look_rotation({1, 0, 0}), kUp), kUp, "up stays up");
    ExpectNear(rotate(look_rotation({1, 0, 0}), kRight), Vec3(0, 0, -1), "left-handed right axis");
}

TEST(Math, TrsTransformsPointsScaleThenRotateThenMove) {
    const Mat4 m = trs({1, 2, 3}, quat_from_euler({0, 90, 0}), {2, 2, 2});
    // Forward (0, 0, 1) is scaled to (0, 0, 2), turned to (2, 0, 0) and moved to (3, 2, 3); the
    // vector below skips the move.
    ExpectNear(transform_point(m, kForward), Vec3(3, 2, 3), "point");
    ExpectNear(transform_vector(m, kForward), Vec3(2, 0, 0), "vector");
}

TEST(Math, NlerpTakesTheShortWay) {
    const Quat a = quat_from_euler({0, 10, 0});
    // Blending the two without flipping a sign would nearly cancel them and normalize to a yaw of
    // 200 instead of 20.
    const Quat b = -quat_from_euler({0, 30, 0});  // same rotation, opposite sign
    EXPECT_LT(angle_between(nlerp(a, b, 0.5f), quat_from_euler({0, 20, 0})), 0.01f);
}

}  // namespace
}  // namespace plat
