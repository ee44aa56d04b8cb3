// The components on render cameras and virtual cameras beside the stages: the field-of-view copy,
// the wider culling volume and the fixed pose adjustment.
#include <gtest/gtest.h>

#include <glm/ext/matrix_clip_space.hpp>

#include "platform/base/math.hpp"
#include "platform/camrig/camera_brain.hpp"
#include "platform/camrig/virtual_camera.hpp"
#include "platform/engine/engine.hpp"
#include "platform/render/camera.hpp"
#include "presentation/model/camera/camera_cull_rewrite.hpp"
#include "presentation/model/camera/camera_rig_adjust_extension.hpp"
#include "presentation/model/camera/copy_camera_values.hpp"

namespace zarn::tubeway2 {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

TEST(CameraCullRewrite, EveryCameraCullsWithTheWiderFieldOfViewUntilTheComponentIsDestroyed) {
    plat::Engine engine;
    plat::Camera& a = engine.create_object("A").add_component<plat::Camera>();
    plat::Camera& b = engine.create_object("B").add_component<plat::Camera>();
    b.set_field_of_view(40.0f);
    // Moved off the origin, so that a culling matrix built without this camera's own view matrix
    // would not match.
    b.owner().transform().set_position(plat::Vec3(1, 2, 3));
    auto& rewrite = engine.create_object("Rewrite").add_component<CameraCullRewrite>();
    rewrite._extraCullHeight = 0.25f;
    engine.step(kFrame);
    for (plat::Camera* c : {&a, &b}) {
        SCOPED_TRACE(c->owner().name());
        // The extra height widens the angle by a quarter: 40 degrees on camera B culls as 50.
        // Aspect and clip planes stay the camera's own.
        const plat::Mat4 expected = glm::perspectiveLH_ZO(c->field_of_view() * 1.25f * plat::kDeg2Rad, c->aspect(),
                                                          c->near_clip_plane(), c->far_clip_plane()) *
                                    c->world_to_camera_matrix();
        ASSERT_TRUE(c->has_culling_matrix_override());
        EXPECT_EQ(c->culling_matrix(), expected);
        EXPECT_NE(c->culling_matrix(), c->projection_matrix() * c->world_to_camera_matrix());
    }

    rewrite.set_enabled(false);
    // Clears the override by hand, so one found after the step must have been set again by the
    // disabled component.
    a.reset_culling_matrix();
    engine.step(kFrame);
    EXPECT_TRUE(a.has_culling_matrix_override()) << "a disabled component keeps its handler";

    rewrite.destroy();
    engine.step(kFrame);
    // The override is cleared only after a step has followed the destruction; what an earlier call
    // left behind can then not be taken for a handler still at work.
    a.reset_culling_matrix();
    engine.step(kFrame);
    EXPECT_FALSE(a.has_culling_matrix_override()) << "the handler went with the component";
}

TEST(CopyCameraValues, TheFieldOfViewFollowsTheSourceUnlessOverridden) {
    plat::Engine engine;
    plat::Camera& source = engine.create_object("Main").add_component<plat::Camera>();
    plat::SceneObject& overlay = engine.create_object("Overlay");
    plat::Camera& own = overlay.add_component<plat::Camera>();
    auto& copy = overlay.add_component<CopyCameraValues>();
    // The source is a camera on another object; the copy goes to the camera beside the component.
    copy._sourceCamera = source;
    source.set_field_of_view(42.0f);
    engine.step(kFrame);
    EXPECT_FLOAT_EQ(own.field_of_view(), 42.0f);
    // From here the override wins, although the source still stands at 42.
    copy._overridefocal = 30.0f;
    engine.step(kFrame);
    EXPECT_FLOAT_EQ(own.field_of_view(), 30.0f);
}

// The adjustment is applied twice in one evaluation, so the output shows double the configured
// values: y is 1 + 0.5 + 0.5 = 2, and the turn is 10 + 10 = 20 degrees. Applying it once, or once
// more for another stage, would break both numbers.
TEST(CameraRigAdjustExtension, ItsCorrectionIsAddedAfterEveryStage) {
    plat::Engine engine;
    plat::SceneObject& output = engine.create_object("Output");
    plat::Camera& camera = output.add_component<plat::Camera>();
    // The brain carries the virtual camera's final pose over to the output camera, which is where
    // the test reads it.
    output.add_component<plat::CameraBrain>();
    plat::SceneObject& v = engine.create_object("Virtual");
    v.transform().set_position(plat::Vec3(1, 1, 1));
    v.add_component<plat::VirtualCamera>();
    auto& adjust = v.add_component<CameraRigAdjustExtension>();
    adjust.PositionAdjustment = plat::Vec3(0, 0.5f, 0);
    adjust.RotationAdjustment = plat::Vec3(0, 10, 0);
    engine.step(kFrame);
    EXPECT_NEAR(glm::length(camera.transform().position() - plat::Vec3(1, 2, 1)), 0.0f, 1e-5f)
        << "after the body and after the noise stage";
    EXPECT_NEAR(plat::to_euler(camera.transform().rotation()).y, 20.0f, 1e-3f);
}

}  // namespace
}  // namespace zarn::tubeway2
