#include "ui/model/ui_root.hpp"

#include <gtest/gtest.h>

#include "platform/engine/services.hpp"
#include "platform/engine/type_registry.hpp"
#include "platform/input/input_injector.hpp"
#include "platform/testing/engine_harness.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/ui/register_types.hpp"
#include "ui/framework/ui_touchable.hpp"

namespace zarn::tubeway2 {
namespace {

// The canvas keeps the whole 1440 x 3200 reference in view and grows in the other direction,
// so a swipe threshold in canvas units is the same share of the screen's short side everywhere.
TEST(UIRoot, TheCanvasExpandsFromTheReferenceResolution) {
    struct Case {
        int width, height;
        plat::Vec2 canvas;
    };
    const Case cases[] = {
        {1440, 3200, {1440.0f, 3200.0f}},  // the reference itself
        {720, 1600, {1440.0f, 3200.0f}},   // the same shape, smaller
        {1080, 1920, {1800.0f, 3200.0f}},  // wider than the reference: the width grows
        {1440, 4000, {1440.0f, 4000.0f}},  // taller: the height grows
    };
    for (const Case& c : cases) {
        const plat::Screen screen(c.width, c.height);
        const plat::Vec2 canvas = UIRoot::CanvasSize(screen);
        EXPECT_FLOAT_EQ(canvas.x, c.canvas.x) << c.width << "x" << c.height;
        EXPECT_FLOAT_EQ(canvas.y, c.canvas.y) << c.width << "x" << c.height;
    }
}

TEST(UIRoot, ScreenPointsProjectAroundTheCentre) {
    const plat::Screen screen(1080, 1920);
    struct Case {
        plat::Vec2 pixels, canvas;
    };
    const Case cases[] = {
        {{540.0f, 960.0f}, {0.0f, 0.0f}},
        {{0.0f, 0.0f}, {-900.0f, -1600.0f}},
        {{1080.0f, 1920.0f}, {900.0f, 1600.0f}},
        {{540.0f, 990.0f}, {0.0f, 50.0f}},  // 30 pixels up are 50 canvas units here
    };
    for (const Case& c : cases) {
        const plat::Vec2 p = UIRoot::ProjectScreenCoordinate(screen, c.pixels);
        EXPECT_FLOAT_EQ(p.x, c.canvas.x) << c.pixels.x << ", " << c.pixels.y;
        EXPECT_FLOAT_EQ(p.y, c.canvas.y) << c.pixels.x << ", " << c.pixels.y;
    }
}

// A finger down over a touch area is over the UI; one down over empty canvas, or lifted, is not.
TEST(UIRoot, APointerIsOverTheUIWhileItIsDownOverATouchArea) {
    plat::testing::HarnessOptions options;
    options.register_types = [](plat::TypeRegistry& r) { plat::register_ui_types(r); };
    plat::testing::EngineHarness harness(options);
    plat::SceneObject& area =
        harness.engine().create_object("TapToStart", &UIRoot::Canvas(), plat::RectTransform::factory());
    static_cast<plat::RectTransform&>(area.transform()).set_size_delta(plat::Vec2(400.0f));
    int touches = 0;
    area.add_component<UITouchable>().onTouch().add_listener([&] { ++touches; });
    plat::InputInjector input(harness.engine());
    input.begin_touch(0, plat::Vec2(720.0f, 1600.0f));
    input.begin_touch(1, plat::Vec2(100.0f, 100.0f));
    harness.frame();
    EXPECT_TRUE(UIRoot::IsPointerOverUI(0));
    EXPECT_FALSE(UIRoot::IsPointerOverUI(1)) << "empty canvas";
    EXPECT_FALSE(UIRoot::IsPointerOverUI(2)) << "no such finger";
    EXPECT_EQ(touches, 1) << "the touch area fires on pointer down";
    input.end_touch(0, plat::Vec2(720.0f, 1600.0f));
    harness.frame();
    EXPECT_FALSE(UIRoot::IsPointerOverUI(0)) << "lifted";
}

}  // namespace
}  // namespace zarn::tubeway2
