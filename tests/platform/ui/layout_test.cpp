/*
 * Checks how a vertical layout group stacks children of different pivots and how a scroll view
 * shares a touch with a button inside it. The first test rebuilds the layout directly and compares
 * world positions; the second sends a swipe and then a tap through the input and counts clicks.
 */
#include "platform/ui/vertical_layout_group.hpp"

#include <gtest/gtest.h>

#include "platform/input/input_injector.hpp"
#include "platform/ui/scroll_rect.hpp"
#include "ui_scene.hpp"

namespace plat::testing {
namespace {

TEST(VerticalLayoutGroup, StacksActiveChildrenFromTheTopInsideThePadding) {
    UiScene scene;
    RectTransform& content = scene.rect("Content", scene.root(), Vec2(0.0f), Vec2(400.0f, 1000.0f));
    RectTransform& a = scene.rect("a", content, Vec2(0.0f), Vec2(300.0f, 100.0f));
    RectTransform& off = scene.rect("off", content, Vec2(0.0f), Vec2(300.0f, 500.0f));
    off.owner().set_active(false);
    RectTransform& b = scene.rect("b", content, Vec2(0.0f), Vec2(200.0f, 50.0f));
    // Differs from the centre pivot of "a", so the expected positions show that the rectangles are
    // stacked, not the pivots.
    b.set_pivot(Vec2(0.0f, 1.0f));
    auto& layout = content.owner().add_component<VerticalLayoutGroup>();
    layout.set_spacing(10.0f);
    // In the order left, right, top, bottom, as the sums below use them.
    layout.set_padding(LayoutPadding{20.0f, 0.0f, 30.0f, 40.0f});
    layout.rebuild();
    // The content's top left corner is at (-200, 500) from the canvas's centre.
    EXPECT_EQ(a.position(), Vec3(720.0f - 200.0f + 20.0f + 150.0f, 1600.0f + 500.0f - 30.0f - 50.0f, 0.0f));
    // The pivot is the top left corner, so no half size is added: x is 540 and y is 1960.
    EXPECT_EQ(b.position(), Vec3(720.0f - 200.0f + 20.0f, 1600.0f + 500.0f - 30.0f - 100.0f - 10.0f, 0.0f))
        << "the inactive child takes no place";
    // Two active children need one spacing: 230 in all.
    EXPECT_EQ(layout.preferred_height(), 30.0f + 100.0f + 10.0f + 50.0f + 40.0f);
    EXPECT_EQ(a.rect().height, 100.0f) << "each keeps its own height";
}

// A drag that starts on a button inside a scroll view scrolls it and clicks nothing.
TEST(ScrollRect, ADragMovesTheContentAndTakesThePointerFromAButton) {
    UiScene scene(720, 1600);  // scale 0.5: a pixel is two canvas units
    RectTransform& view = scene.rect("View", scene.root(), Vec2(0.0f), Vec2(800.0f, 800.0f));
    view.owner().add_component<Image>();
    auto& scroll = view.owner().add_component<ScrollRect>();
    RectTransform& content = scene.stretched("Content", view);
    scroll.set_content(&content);
    Button& button = scene.button("Row", content, Vec2(0.0f), Vec2(400.0f, 100.0f));
    int clicks = 0;
    button.on_click().add_listener([&] { ++clicks; });

    InputInjector input(scene.engine());
    input.swipe(Vec2(360.0f, 800.0f), Vec2(0.0f, 1.0f), 50.0f, 2);
    scene.harness.frames(4);
    EXPECT_EQ(content.anchored_position(), Vec2(0.0f, 100.0f)) << "50 pixels are 100 canvas units";
    EXPECT_EQ(clicks, 0);
    // The row is 50 pixels high and covered 775 to 825 before the swipe. At 850 the tap meets it
    // only in its new place, 825 to 875.
    input.tap(Vec2(360.0f, 800.0f + 50.0f));
    scene.harness.frames(2);
    EXPECT_EQ(clicks, 1) << "the row moved up with the content";
}

}  // namespace
}  // namespace plat::testing
