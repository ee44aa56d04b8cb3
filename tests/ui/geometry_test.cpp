/*
 * Pins down the coordinate arithmetic of the UI: screen and world points projected to the canvas,
 * safe-area anchors, world rectangles, moves between rectangles and touch tests. Expected values
 * are worked out by hand from fixed screen sizes, so a changed canvas scale or origin shows up as
 * a wrong number. Most tests start their own engine harness, and the rectangles they measure are
 * created under the canvas by a small helper.
 */
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "platform/input/input_injector.hpp"
#include "platform/render/camera.hpp"
#include "platform/testing/log_capture.hpp"
#include "platform/ui/rect_transform.hpp"
#include "ui/framework/rect_transform_extensions.hpp"
#include "ui/framework/ui_safe_rect.hpp"
#include "ui/framework/ui_views.hpp"
#include "ui/model/ui_root.hpp"
#include "ui_test_support.hpp"

namespace zarn::tubeway2::testing {
namespace {

// Equal when the two points lie less than 0.001 apart, which absorbs float rounding in the
// projections.
bool Near(const plat::Vec2& a, const plat::Vec2& b) { return glm::length(a - b) < 1e-3f; }

// Adds a child with a RectTransform to `parent`. The cast holds because the object is created with
// that transform's factory. Anchors and pivot keep their defaults, and the returned reference
// belongs to the new object.
plat::RectTransform& Rect(plat::Transform& parent, const char* name, plat::Vec2 position, plat::Vec2 size) {
    plat::SceneObject& o = parent.owner().create_child(name, plat::RectTransform::factory());
    auto& r = static_cast<plat::RectTransform&>(o.transform());
    r.set_anchored_position(position);
    r.set_size_delta(size);
    return r;
}

TEST(UIRootProjection, ScreenPointsProjectThroughTheCanvas) {
    struct Case {
        int width, height;
    };
    for (const Case& c : {Case{1440, 3200}, Case{1080, 1920}}) {
        plat::testing::EngineHarness harness(UIHarnessOptions(c.width, c.height));
        // Canvas coordinates have their origin in the middle of the screen, so the corners come
        // out as plus and minus half the canvas size, whatever the resolution.
        const plat::Vec2 half = UIRoot::CanvasSize(harness.engine().screen()) * 0.5f;
        const auto w = static_cast<float>(c.width), h = static_cast<float>(c.height);
        EXPECT_TRUE(Near(UIRoot::ProjectScreenCoordinate(plat::Vec2(w, h) * 0.5f), plat::Vec2(0.0f))) << c.width;
        EXPECT_TRUE(Near(UIRoot::ProjectScreenCoordinate(plat::Vec2(w, h)), half)) << "the top right corner";
        EXPECT_TRUE(Near(UIRoot::ProjectScreenCoordinate(plat::Vec2(0.0f)), -half));
    }
}

TEST(UIRootProjection, WorldPointsProjectThroughTheMainCameraOrToTheCentreWithOneWarning) {
    plat::testing::EngineHarness harness(UIHarnessOptions(1080, 1920));
    plat::testing::LogCapture log;
    plat::SceneObject& eye = harness.engine().create_object("Eye");
    eye.transform().set_position(plat::Vec3(0.0f, 3.0f, -6.0f));
    eye.transform().set_euler_angles(plat::Vec3(12.0f, 0.0f, 0.0f));
    plat::Camera& camera = eye.add_component<plat::Camera>();
    // A point 20 units straight ahead of the eye projects to the centre of the screen however the
    // camera is tilted.
    const plat::Vec3 onAxis = eye.transform().position() + eye.transform().forward() * 20.0f;
    EXPECT_TRUE(Near(UIRoot::ProjectWorldCoordinate(onAxis), plat::Vec2(0.0f))) << "no main camera yet";
    // This point is off the axis and would not project to the centre, so a zero here shows the
    // fallback at work. It is also the second call without a main camera, and the warning count
    // must still be one.
    EXPECT_TRUE(Near(UIRoot::ProjectWorldCoordinate(onAxis + plat::Vec3(5.0f, 0.0f, 0.0f)), plat::Vec2(0.0f)));
    EXPECT_EQ(log.count(plat::LogSeverity::Warning), 1u) << "one warning per engine";
    EXPECT_TRUE(log.contains("no main camera"));

    camera.set_main(true);
    EXPECT_TRUE(Near(UIRoot::ProjectWorldCoordinate(onAxis), plat::Vec2(0.0f)));
    // The step goes along the camera's own right vector, so the tilt of 12 degrees leaves y at
    // zero and only x grows.
    const plat::Vec2 right = UIRoot::ProjectWorldCoordinate(onAxis + eye.transform().right() * 2.0f);
    EXPECT_GT(right.x, 0.0f);
    EXPECT_NEAR(right.y, 0.0f, 1e-2f);
    EXPECT_TRUE(Near(right, UIRoot::ProjectWorldCoordinate(camera, onAxis + eye.transform().right() * 2.0f)));
}

TEST_F(UITest, TheSafeRectTakesTheSafeAreasFractionsOfTheCanvas) {
    struct Case {
        const char* name;
        plat::Rect safe;
        plat::Vec2 min, max;
    };
    // Anchors are the safe area's edges divided by the 1440 by 3200 screen. For the notch, the
    // lower edge is 64 / 3200 = 0.02 and the upper one (64 + 3008) / 3200 = 0.96. For the side
    // cut-out, the left edge is 72 / 1440 = 0.05.
    const Case cases[] = {
        {"the full screen", {0.0f, 0.0f, 1440.0f, 3200.0f}, {0.0f, 0.0f}, {1.0f, 1.0f}},
        {"a notch and a home bar", {0.0f, 64.0f, 1440.0f, 3200.0f - 64.0f - 128.0f}, {0.0f, 0.02f}, {1.0f, 0.96f}},
        {"a side cut-out", {72.0f, 0.0f, 1440.0f - 72.0f, 3200.0f}, {0.05f, 0.0f}, {1.0f, 1.0f}},
    };
    UIView& view = UIViews::Get(Views::Default());
    for (const Case& c : cases) {
        harness.engine().screen().set_safe_area(c.safe);
        plat::SceneObject& o = view.Root()->owner().create_child(c.name, plat::RectTransform::factory());
        // The object is inactive while the component is added, so the component first wakes at the
        // activation below, with this case's safe area already set.
        o.set_active(false);
        o.add_component<UISafeRect>();
        o.set_active(true);  // read when it is first woken
        const auto& r = static_cast<const plat::RectTransform&>(o.transform());
        EXPECT_TRUE(Near(r.anchor_min(), c.min)) << c.name;
        EXPECT_TRUE(Near(r.anchor_max(), c.max)) << c.name;
        // A very different safe area followed by a second activation must leave the anchors alone.
        // The next case sets its own area and makes a new object, so nothing carries over.
        harness.engine().screen().set_safe_area({0.0f, 0.0f, 100.0f, 100.0f});
        o.set_active(false);
        o.set_active(true);
        EXPECT_TRUE(Near(r.anchor_max(), c.max)) << "later changes are not followed";
    }
}

TEST(RectTransformExtensions, WorldRectanglesAndTheSwitchBetweenRectangles) {
    plat::testing::EngineHarness harness(UIHarnessOptions(1080, 1920));  // canvas scale 0.6
    plat::RectTransform& canvas = UIRoot::Canvas();
    const plat::RectTransform& panel = Rect(canvas, "panel", plat::Vec2(100.0f, 0.0f), plat::Vec2(200.0f, 100.0f));
    struct Case {
        plat::Vec2 sizeAddition;
        plat::Rect world;
    };
    // The canvas centre is at pixel (540, 960), so the panel's centre is at 540 + 100 * 0.6 = 600
    // and its size is 120 by 60, which puts the corner at (540, 930). The addition is in canvas
    // units and grows the panel around its centre: 220 by 110 becomes 132 by 66, with the corner
    // at (534, 927).
    const Case cases[] = {
        {{0.0f, 0.0f}, {540.0f, 930.0f, 120.0f, 60.0f}},
        {{20.0f, 10.0f}, {534.0f, 927.0f, 132.0f, 66.0f}},
    };
    for (const Case& c : cases) {
        const plat::Rect r = RectTransformExtensions::GetWorldRect(panel, c.sizeAddition);
        EXPECT_NEAR(r.x, c.world.x, 1e-3f);
        EXPECT_NEAR(r.y, c.world.y, 1e-3f);
        EXPECT_NEAR(r.width, c.world.width, 1e-3f);
        EXPECT_NEAR(r.height, c.world.height, 1e-3f);
    }
    EXPECT_EQ(RectTransformExtensions::GetWorldRect(panel), RectTransformExtensions::GetWorldRect(panel, {0.0f, 0.0f}));

    // `to`'s anchored position less the place of `from` in `to`'s rectangle: the local point is
    // subtracted (adding it would move `to` onto `from`).
    plat::RectTransform& parent = Rect(canvas, "parent", plat::Vec2(-50.0f, 0.0f), plat::Vec2(500.0f));
    const plat::RectTransform& to = Rect(parent, "to", plat::Vec2(100.0f, 200.0f), plat::Vec2(50.0f));
    const plat::RectTransform& from = Rect(canvas, "from", plat::Vec2(-300.0f, 400.0f), plat::Vec2(80.0f));
    // from is at (-300, 400) and to at (50, 200) on the canvas: (-350, 200) apart.
    EXPECT_TRUE(Near(RectTransformExtensions::SwitchToRectTransform(from, to), plat::Vec2(450.0f, 0.0f)));
}

TEST(RectTransformExtensions, ATouchIsOverARectangleWhileItIsInside) {
    plat::testing::EngineHarness harness(UIHarnessOptions());
    const plat::RectTransform& panel = Rect(UIRoot::Canvas(), "panel", plat::Vec2(0.0f), plat::Vec2(200.0f));
    plat::InputInjector input(harness.engine());
    EXPECT_FALSE(RectTransformExtensions::IsTouchOverRect(panel, nullptr));
    // The first finger stays down far from the panel throughout, so the true result below depends
    // on looking past touch 0.
    input.begin_touch(0, plat::Vec2(1000.0f, 100.0f));
    input.begin_touch(1, plat::Vec2(720.0f, 1650.0f));
    harness.frame();
    EXPECT_TRUE(RectTransformExtensions::IsTouchOverRect(panel, nullptr)) << "the second finger";
    // Moving the second finger up by 100 pixels takes it over the panel's upper edge, and then
    // neither finger is inside.
    input.move_touch(1, plat::Vec2(720.0f, 1750.0f));
    harness.frame();
    EXPECT_FALSE(RectTransformExtensions::IsTouchOverRect(panel, nullptr));
}

}  // namespace
}  // namespace zarn::tubeway2::testing
