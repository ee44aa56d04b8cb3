/*
 * Checks the camera's projection between world, screen and viewport, the link between focal length
 * and field of view, the culling matrix override and the refusal of bad settings. The fixture's
 * camera stands at (0, 6, -8), pitched by 20 degrees. Screen points are pixels counted from the
 * bottom left, viewport points are fractions from 0 to 1, and in both z is the depth along the
 * camera's axis. Expected values come from trigonometry, from the matrices or from a trip there
 * and back.
 */
#include "platform/render/camera.hpp"

#include <gtest/gtest.h>

#include <cmath>

#include <glm/ext/matrix_clip_space.hpp>

#include "platform/base/math.hpp"
#include "platform/engine/engine.hpp"

namespace plat::testing {
namespace {

// A NaN in either point makes the length NaN and the comparison false, so a broken projection
// cannot pass as near.
bool near(const Vec3& a, const Vec3& b, float tolerance) { return glm::length(a - b) <= tolerance; }

struct CameraTest : ::testing::Test {
    Engine engine;  // 1440 x 3200
    // The lambda runs while the fixture is being built and uses engine, which therefore has to be
    // declared first.
    Camera& camera = [this]() -> Camera& {
        SceneObject& o = engine.create_object("Main Camera");
        o.transform().set_position(Vec3(0, 6, -8));
        o.transform().set_euler_angles(Vec3(20, 0, 0));
        return o.add_component<Camera>();
    }();
};

TEST_F(CameraTest, KnownPointsLandWhereThePerspectivePutsThem) {
    EXPECT_FLOAT_EQ(camera.aspect(), 1440.0f / 3200.0f);
    const Transform& t = camera.transform();
    const float depth = 12.0f;
    // Half of the default 60 degree vertical field of view. At depth 12 the view reaches 12 * tan
    // 30 = 6.93 up and down, and 0.45 times that, 3.12, to each side.
    const float half_height = std::tan(30.0f * kDeg2Rad) * depth;
    struct Case {
        const char* name;
        Vec3 camera_local;  // in the camera's frame
        Vec3 screen;
    };
    const Case cases[] = {
        {"on the axis", Vec3(0, 0, depth), Vec3(720, 1600, depth)},
        {"top edge", Vec3(0, half_height, depth), Vec3(720, 3200, depth)},
        {"bottom left corner", Vec3(-half_height * camera.aspect(), -half_height, depth), Vec3(0, 0, depth)},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        // Places the point by hand, turning it by the camera's rotation and then adding its
        // position, so the expected result does not use the camera's own matrices.
        const Vec3 world = t.position() + rotate(t.rotation(), k.camera_local);
        EXPECT_TRUE(near(camera.world_to_screen_point(world), k.screen, 1e-2f));
        EXPECT_TRUE(near(camera.screen_to_world_point(k.screen), world, 1e-4f));
    }
}

TEST_F(CameraTest, ScreenAndWorldRoundTripForViewportsAndAspects) {
    struct Setup {
        Rect viewport;
        float aspect;  // 0: from the screen
        float fov;
    };
    const Setup setups[] = {
        {{0, 0, 1, 1}, 0.0f, 60.0f}, {{0.25f, 0.5f, 0.5f, 0.5f}, 0.0f, 35.0f}, {{0, 0, 1, 1}, 2.0f, 90.0f}};
    // The last point has a negative z but is still in front of the camera, at a depth of about
    // 4.8.
    const Vec3 points[] = {Vec3(0, 0, 10), Vec3(3, -1, 25), Vec3(-6, 4.5f, 40), Vec3(0.1f, 0.2f, -5)};
    for (const Setup& s : setups) {
        camera.set_viewport(s.viewport);
        camera.set_field_of_view(s.fov);
        // A set aspect holds until it is reset, so the setups that follow the screen have to reset
        // it.
        if (s.aspect > 0.0f) camera.set_aspect(s.aspect);
        else camera.reset_aspect();
        for (const Vec3& p : points) {
            const Vec3 screen = camera.world_to_screen_point(p);
            // The tolerance grows with the distance from the origin, as float error does: for (-6,
            // 4.5, 40), about 40.7 long, it is 0.004.
            EXPECT_TRUE(near(camera.screen_to_world_point(screen), p, 1e-4f * std::max(1.0f, glm::length(p))))
                << "fov " << s.fov << " point " << p.x << "," << p.y << "," << p.z;
            const Vec3 viewport = camera.world_to_viewport_point(p);
            EXPECT_TRUE(near(camera.viewport_to_world_point(viewport), p, 1e-4f * std::max(1.0f, glm::length(p))));
        }
    }
    // On 1440 x 3200 the rectangle starts at 0.25 * 1440 = 360 and 0.5 * 3200 = 1600 and measures
    // 720 x 1600. Once reset, the aspect follows these pixels and not the whole screen.
    camera.set_viewport(Rect{0.25f, 0.5f, 0.5f, 0.5f});
    EXPECT_EQ(camera.pixel_rect(), (Rect{360, 1600, 720, 1600}));
    camera.reset_aspect();
    EXPECT_FLOAT_EQ(camera.aspect(), 720.0f / 1600.0f);
}

TEST_F(CameraTest, MatricesAgreeWithThePointProjection) {
    const Vec3 p(2, 1, 15);
    const Vec4 clip = camera.projection_matrix() * camera.world_to_camera_matrix() * Vec4(p, 1.0f);
    const Vec3 viewport = camera.world_to_viewport_point(p);
    // Dividing by w gives -1 to 1 across the view; adding 1 and halving turns that into the
    // viewport's 0 to 1.
    EXPECT_NEAR((clip.x / clip.w + 1.0f) * 0.5f, viewport.x, 1e-5f);
    EXPECT_NEAR((clip.y / clip.w + 1.0f) * 0.5f, viewport.y, 1e-5f);
    EXPECT_NEAR(clip.w, viewport.z, 1e-4f) << "w carries the depth";
}

TEST_F(CameraTest, FocalLengthAndFieldOfViewStayConsistent) {
    struct Case {
        float fov;
        float focal;  // over the default 24 mm sensor height
    };
    // 2 atan(12 / f): 90 degrees is 12 mm, 60 is 12 / tan 30.
    const Case cases[] = {{90.0f, 12.0f}, {60.0f, 20.78461f}, {2.0f * std::atan(12.0f / 50.0f) * kRad2Deg, 50.0f}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.fov);
        camera.set_field_of_view(k.fov);
        EXPECT_NEAR(camera.focal_length(), k.focal, 1e-3f);
        // Moves the field of view away first, so that set_focal_length has to bring it back by
        // itself.
        camera.set_field_of_view(10.0f);
        camera.set_focal_length(k.focal);
        EXPECT_NEAR(camera.field_of_view(), k.fov, 1e-3f);
    }
    // The field of view is still the last case's, 2 atan(12 / 50). Halving the sensor height from
    // 24 to 12 gives 6 / (12 / 50) = 25.
    camera.set_sensor_size(Vec2(36.0f, 12.0f));
    EXPECT_NEAR(camera.focal_length(), 25.0f, 1e-3f) << "a smaller sensor needs a shorter lens for the same view";
}

TEST_F(CameraTest, CullingMatrixIsTheViewUnlessOverriddenUntilReset) {
    const Vec3 p(2, 1, 15);
    const Vec4 expected = camera.projection_matrix() * camera.world_to_camera_matrix() * Vec4(p, 1.0f);
    const Vec4 seen = camera.culling_matrix() * Vec4(p, 1.0f);
    EXPECT_NEAR(glm::length(seen - expected), 0.0f, 1e-4f);
    // An angle of 1.5 radians, about 86 degrees, and an aspect of 0.5 make this differ from the
    // camera's own 60 degrees and 0.45.
    const Mat4 wide = glm::perspectiveLH_ZO(1.5f, 0.5f, 0.3f, 1000.0f) * camera.world_to_camera_matrix();
    camera.set_culling_matrix(wide);
    EXPECT_TRUE(camera.has_culling_matrix_override());
    EXPECT_EQ(camera.culling_matrix(), wide);
    EXPECT_NE(camera.projection_matrix() * camera.world_to_camera_matrix(), wide) << "rendering keeps its projection";
    camera.transform().set_position(Vec3(5, 5, 5));
    EXPECT_EQ(camera.culling_matrix(), wide) << "an override stays as set while the camera moves";
    // After the reset the matrix is worked out from the camera where it stands now, at (5, 5, 5).
    camera.reset_culling_matrix();
    EXPECT_FALSE(camera.has_culling_matrix_override());
    EXPECT_EQ(camera.culling_matrix(), camera.projection_matrix() * camera.world_to_camera_matrix());
}

TEST_F(CameraTest, BadSettingsAreRejected) {
    EXPECT_THROW(camera.set_focal_length(0.0f), ArgumentOutOfRangeException);
    EXPECT_THROW(camera.set_sensor_size(Vec2(36.0f, -1.0f)), ArgumentOutOfRangeException);
    Mat4 broken(1.0f);
    // One NaN among the sixteen entries is enough for a refusal.
    broken[2][1] = std::nanf("");
    EXPECT_THROW(camera.set_culling_matrix(broken), ArgumentOutOfRangeException);
    // Both ends are excluded: 0 degrees shows nothing, and at 180 the tangent of the half angle
    // has no finite value.
    for (const float fov : {0.0f, -60.0f, 180.0f, 1e30f, std::nanf("")}) {
        try {
            camera.set_field_of_view(fov);
            // ADD_FAILURE records the failure and carries on, so the remaining values are still
            // tried.
            ADD_FAILURE() << fov << " taken";
        } catch (const ArgumentOutOfRangeException& e) {
            EXPECT_NE(e.message().find("The camera Main Camera cannot take the field of view"), std::string::npos)
                << "names the camera: " << e.message();
        }
        EXPECT_FALSE(Camera::field_of_view_problem(fov).empty()) << fov;
    }
    EXPECT_EQ(camera.field_of_view(), 60.0f) << "a refused value changes nothing";
    EXPECT_THROW(camera.set_aspect(0.0f), ArgumentOutOfRangeException);
    EXPECT_THROW(camera.set_viewport(Rect{0, 0, 0, 1}), ArgumentOutOfRangeException);
    // The pixel rectangle depends on a screen size, which a camera on a detached object has
    // nowhere to get from.
    auto detached = SceneObject::create_detached("Loose");
    EXPECT_THROW(detached->add_component<Camera>().pixel_rect(), InvalidOperationException);
}

}  // namespace
}  // namespace plat::testing
