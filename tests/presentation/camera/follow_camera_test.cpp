/*
 * Checks the follow camera's arithmetic on a bare component, without a rig or a brain. Most tests
 * call the calculation directly through Step and read the smoothed values it leaves in the
 * component's CameraData; the ramp and pose tests go through MutateCameraState, which takes its
 * input from the component's fields. Smoothing starts from the stored values, so a test resets
 * them when it needs a fresh start.
 */
#include "presentation/model/camera/tubeway_follow_camera.hpp"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/base/math.hpp"
#include "platform/camrig/camera_state.hpp"
#include "platform/engine/engine.hpp"
#include "platform/physics/box_collider.hpp"

namespace zarn::tubeway2 {
namespace {

constexpr float kFrame = 1.0f / 60.0f;
// Even the slowest weight tested here, about 1.5 a second, becomes 1 - exp(-150), which rounds to
// 1.
constexpr float kSettle = 100.0f;  // every weight 1: the result is the aim

struct FollowCameraTest : ::testing::Test {
    plat::Engine engine;
    TubewayFollowCamera& follow = engine.create_object("Camera").add_component<TubewayFollowCamera>();
    // The component's own state, not a copy: assigning to it resets the smoothing, and results
    // appear here after each call.
    CameraData& data = follow.Data();

    float Step(const plat::Vec3& target, bool grounded, float dt) {
        follow.CalculateCameraValues(data, follow.PositionOffset, follow.TargetPositionOffset, target, grounded, dt,
                                     follow.WorldOffset, false, TubewayFollowCamera::JumpHeightLock);
        return data.CameraTargetPosition.y;
    }
};

TEST_F(FollowCameraTest, TheCameraFollowsALaneShareAndRecentresTwoLanesOff) {
    struct Case {
        float x;
        int centerLane;
        float aim;
    };
    // The aims fit lanes 3 wide and a share of 0.85 of the distance from the centre lane. At 5.4
    // the centre stays 0: 5.4 x 0.85 = 4.59. At 6 it moves to lane 1: 3 + 3 x 0.85 = 5.55. At
    // -6.9: -3 - 3.9 x 0.85 = -6.315.
    const Case cases[] = {
        {3.0f, 0, 2.55f}, {5.4f, 0, 4.59f}, {6.0f, 1, 5.55f}, {9.3f, 2, 8.805f}, {-6.9f, -1, -6.315f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.x);
        data = CameraData{};
        Step(plat::Vec3(c.x, 0, 0), true, kSettle);
        EXPECT_EQ(data.CenterLane, c.centerLane);
        EXPECT_NEAR(data.CameraTargetPosition.x, c.aim, 1e-4f);
    }
}

TEST_F(FollowCameraTest, PerFrameWeightsAtSixtyFramesASecond) {
    Step(plat::Vec3(3, 1, 0), true, kFrame);
    // Weights have the form 1 - exp(-rate x dt): 0.1535 matches a rate of 10 a second, and the
    // grounded rise of 0.0247 one of 1.5. Falling, at 20, is much quicker.
    EXPECT_NEAR(data.CameraTargetPosition.x / 2.55f, 0.1535f, 1e-4f) << "lateral";
    EXPECT_NEAR(data.CameraTargetPosition.y, 0.0247f, 1e-4f) << "grounded rise";
    data = CameraData{};
    data.CameraTargetPosition.y = 2.0f;
    Step(plat::Vec3(0, 1, 0), true, kFrame);
    EXPECT_NEAR(2.0f - data.CameraTargetPosition.y, 1.0f - std::exp(-20.0f / 60.0f), 1e-4f) << "fall";
}

TEST_F(FollowCameraTest, AnAirborneTargetIsHeldUntilItIsAJumpHeightAbove) {
    EXPECT_FLOAT_EQ(Step(plat::Vec3(0, 2, 0), false, kFrame), 0.0f) << "2 above: the height holds";
    const float w = 1.0f - std::exp(-20.0f / 60.0f);
    EXPECT_NEAR(Step(plat::Vec3(0, 4, 0), false, kFrame), 0.5f * w, 1e-5f) << "4 above: toward 4 - 3.5";
    data = CameraData{};
    data.CameraTargetPosition.y = 3.0f;
    // The gap is 2, so one frame takes off 2w; a target below is followed down even in the air.
    EXPECT_NEAR(Step(plat::Vec3(0, 1, 0), false, kFrame), 3.0f - 2.0f * w, 1e-5f) << "below: it falls";
}

TEST_F(FollowCameraTest, ARampAheadOfAnAirborneTargetLiftsItAndCountsAsGround) {
    ASSERT_GE(follow.RampLayer(), 0);
    plat::SceneObject& ramp = engine.create_object("Ramp");
    ramp.set_layer(follow.RampLayer());
    auto& box = ramp.add_component<plat::BoxCollider>();
    box.set_center(plat::Vec3(0, 0, 4));
    box.set_size(plat::Vec3(2, 4, 2));  // its near face 3 ahead of the target, above the ray

    follow.alwaysUpdateY = false;
    follow.TargetPosition = plat::Vec3(0, 0, 0);
    follow.Grounded = false;
    plat::CameraState state;
    follow.MutateCameraState(state, kSettle);
    // Lerp(GroundedY 0, hit 1, (1 - 3 / 7.5) x 0.25 = 0.15), then the grounded rise settles there.
    EXPECT_NEAR(data.CameraTargetPosition.y, 0.15f, 1e-4f);

    // With alwaysUpdateY the height jumps to the target's in a single short frame, airborne or
    // not, and the remembered ground goes with it.
    follow.alwaysUpdateY = true;
    follow.TargetPosition = plat::Vec3(0, 5, 1);
    follow.MutateCameraState(state, kFrame);
    EXPECT_FLOAT_EQ(data.CameraTargetPosition.y, 5.0f) << "followed directly";
    EXPECT_FLOAT_EQ(data.GroundedY, 5.0f);
}

TEST_F(FollowCameraTest, ThePoseIsTheOffsetFromTheFollowedPointLookingAtTheTargetOffset) {
    follow.PositionOffset = plat::Vec3(0, 3, -6);
    follow.TargetPositionOffset = plat::Vec3(0, 1, 5);
    follow.WorldOffset = plat::Vec3(10, 0, 0);
    follow.TargetPosition = plat::Vec3(10, 0, 20);
    follow.Grounded = true;
    plat::CameraState state;
    follow.MutateCameraState(state, kSettle);
    // The target's x equals the world offset, so the lane share has nothing to scale. The position
    // is (10, 0, 20) + (0, 3, -6) = (10, 3, 14); the point looked at is (10, 1, 25), which gives
    // the direction (0, -2, 11).
    EXPECT_NEAR(glm::length(state.raw_position - plat::Vec3(10, 3, 14)), 0.0f, 1e-4f);
    const plat::Vec3 forward = plat::rotate(state.raw_orientation, plat::kForward);
    EXPECT_NEAR(glm::length(forward - glm::normalize(plat::Vec3(0, -2, 11))), 0.0f, 1e-4f);
    EXPECT_EQ(data.ToString().substr(0, 4), "0 : ");
}

}  // namespace
}  // namespace zarn::tubeway2
