#include "platform/ui/canvas.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/ui/canvas_scaler.hpp"
#include "platform/ui/rect_transform.hpp"
#include "ui_scene.hpp"

namespace plat::testing {
namespace {

// A 1440 x 3200 screen; the canvas is made without a scaler, fitted in a first frame, then
// its object's scaler changes and the next frame fits it again.
TEST(Canvas, TheScaleFollowsTheScalerTheObjectHasNow) {
    struct Case {
        std::string what;
        std::function<void(SceneObject&)> change;
        float scale;
    };
    const Case cases[] = {
        {"a scaler added",
         [](SceneObject& o) {
             o.add_component<CanvasScaler>().set_reference_resolution({720, 1600});
         },
         2.0f},
        {"a scaler added disabled",
         [](SceneObject& o) {
             auto& s = o.add_component<CanvasScaler>();
             s.set_reference_resolution({720, 1600});
             s.set_enabled(false);
         },
         1.0f},
        {"a scaler added, then destroyed",
         [](SceneObject& o) {
             o.add_component<CanvasScaler>().set_reference_resolution({720, 1600});
             o.get_component<CanvasScaler>()->destroy();
         },
         1.0f},
    };
    for (const Case& c : cases) {
        UiScene scene;
        SceneObject& object = scene.engine().create_object("Plain", nullptr, RectTransform::factory());
        Canvas& canvas = object.add_component<Canvas>();
        scene.harness.frame();
        ASSERT_FLOAT_EQ(canvas.scale_factor(), 1.0f);
        c.change(object);
        scene.harness.frames(2);
        EXPECT_FLOAT_EQ(canvas.scale_factor(), c.scale) << c.what;
        EXPECT_FLOAT_EQ(canvas.rect_transform()->size_delta().x, 1440.0f / c.scale) << c.what;
    }
}

// A canvas that had a scaler and lost it fits at scale 1, and one given a second scaler after
// the first is gone uses the new one.
TEST(Canvas, AScalerReplacedByAnotherIsTheOneThatScales) {
    UiScene scene;
    SceneObject& object = scene.engine().create_object("Plain", nullptr, RectTransform::factory());
    object.add_component<CanvasScaler>().set_reference_resolution({720, 1600});
    Canvas& canvas = object.add_component<Canvas>();
    scene.harness.frame();
    ASSERT_FLOAT_EQ(canvas.scale_factor(), 2.0f);
    object.get_component<CanvasScaler>()->destroy();
    scene.harness.frames(2);  // gone at the end of the first
    EXPECT_FLOAT_EQ(canvas.scale_factor(), 1.0f);
    object.add_component<CanvasScaler>().set_reference_resolution({360, 800});
    scene.harness.frame();
    EXPECT_FLOAT_EQ(canvas.scale_factor(), 4.0f);
}

}  // namespace
}  // namespace plat::testing
