/*
 * Checks the rectangle arithmetic of anchors, pivot, size delta and anchored position against
 * worked numbers, in both directions: from the layout values to places, and from offsets, sizes
 * and positions back to the layout values. Further tests move and reparent rectangles, map screen
 * points into them with and without a camera, and load a layout from content and copy it. In the
 * default scene the canvas is 1440 x 3200 with its centre at (720, 1600), and the expected world
 * positions are written as sums from there.
 */
#include "platform/ui/rect_transform.hpp"

#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "platform/engine/type_registry.hpp"
#include "platform/render/camera.hpp"
#include "platform/testing/content_builder.hpp"
#include "platform/ui/register_types.hpp"
#include "ui_scene.hpp"

namespace plat::testing {
namespace {

// The tolerance is absolute, a thousandth of a unit. A NaN in either argument makes the comparison
// false, so it fails the expectation.
bool near(const Vec2& a, const Vec2& b) { return glm::length(a - b) < 1e-3f; }
bool near(const Vec3& a, const Vec3& b) { return glm::length(a - b) < 1e-3f; }

// A parent of 400 x 200 whose pivot is its lower left corner, at (100, 50) from the canvas's
// centre, and children placed in it by the layout rule.
TEST(RectTransform, TheLayoutRulePlacesChildrenInTheParentsRectangle) {
    UiScene scene;
    RectTransform& parent = scene.rect("Parent", scene.root(), Vec2(100.0f, 50.0f), Vec2(400.0f, 200.0f));
    // Moves the pivot but not the anchored position, so the lower left corner, not the centre, now
    // sits at (100, 50).
    parent.set_pivot(Vec2(0.0f));
    struct Case {
        const char* name;
        Vec2 anchor_min, anchor_max, pivot, size_delta, anchored;
        Rect rect;   // in its own space
        Vec2 local;  // its position in the parent's space (pivot at the parent's lower left)
        Vec2 offset_min, offset_max;
    };
    // Take "stretched with insets": the anchors span 400 x 200, and the size delta (-20, -40)
    // leaves 380 x 160, which starts at (-190, -80) from a central pivot. The pivot is at the
    // middle of the anchors plus the anchored position, (200 + 5, 100 + 10). The lower offset is
    // the anchored position minus half the size delta, (5 + 10, 10 + 20), and the upper one adds
    // it, (5 - 10, 10 - 20).
    const Case cases[] = {
        {"centred",
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {40, 20},
         {0, 0},
         {-20, -10, 40, 20},
         {200, 100},
         {-20, -10},
         {20, 10}},
        {"stretched, offsets zero",
         {0, 0},
         {1, 1},
         {0.5f, 0.5f},
         {0, 0},
         {0, 0},
         {-200, -100, 400, 200},
         {200, 100},
         {0, 0},
         {0, 0}},
        {"stretched with insets",
         {0, 0},
         {1, 1},
         {0.5f, 0.5f},
         {-20, -40},
         {5, 10},
         {-190, -80, 380, 160},
         {205, 110},
         {15, 30},
         {-5, -10}},
        {"top left, pivot top left",
         {0, 1},
         {0, 1},
         {0, 1},
         {30, 10},
         {8, -4},
         {0, -10, 30, 10},
         {8, 196},
         {8, -14},
         {38, -4}},
        {"bottom edge, stretched in x",
         {0, 0},
         {1, 0},
         {0.5f, 0},
         {-100, 60},
         {0, 0},
         {-150, 0, 300, 60},
         {200, 0},
         {50, 0},
         {-50, 60}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RectTransform& r = scene.rect(c.name, parent, c.anchored, c.size_delta);
        // The size delta and anchored position passed to rect() are kept when the anchors and
        // pivot change, so these setters complete the case without altering its other values.
        r.set_anchor_min(c.anchor_min);
        r.set_anchor_max(c.anchor_max);
        r.set_pivot(c.pivot);
        EXPECT_EQ(r.rect(), c.rect);
        EXPECT_TRUE(near(Vec2(r.local_position()), c.local));
        EXPECT_TRUE(near(r.offset_min(), c.offset_min));
        EXPECT_TRUE(near(r.offset_max(), c.offset_max));
        // World units are screen pixels: the parent's pivot is at (720 + 100, 1600 + 50).
        const auto corners = r.world_corners();
        // Corner 0 is the lower left and corner 2 the upper right.
        EXPECT_TRUE(near(corners[0], Vec3(820.0f + c.local.x + c.rect.x, 1650.0f + c.local.y + c.rect.y, 0.0f)));
        EXPECT_TRUE(
            near(corners[2], Vec3(820.0f + c.local.x + c.rect.x_max(), 1650.0f + c.local.y + c.rect.y_max(), 0.0f)));
    }
}

TEST(RectTransform, OffsetsSizeAndPositionsWriteTheAnchoredPlace) {
    UiScene scene;
    RectTransform& r = scene.stretched("Layer", scene.root());
    // Offsets are measured from the anchor corners: 10 in from the left and 30 from the right
    // leave 1400 of 1440, 20 and 40 leave 3140 of 3200.
    r.set_offset_min(Vec2(10.0f, 20.0f));
    r.set_offset_max(Vec2(-30.0f, -40.0f));
    EXPECT_EQ(r.rect().width, 1440.0f - 40.0f);
    EXPECT_EQ(r.rect().height, 3200.0f - 60.0f);
    EXPECT_TRUE(near(r.offset_min(), Vec2(10.0f, 20.0f)));
    EXPECT_TRUE(near(r.offset_max(), Vec2(-30.0f, -40.0f)));

    RectTransform& child = scene.rect("Child", scene.root(), Vec2(0.0f), Vec2(10.0f));
    child.set_position(Vec3(100.0f, 200.0f, 5.0f));
    // The child is anchored to the canvas's centre, so its anchored position is the world position
    // minus (720, 1600).
    EXPECT_TRUE(near(child.anchored_position(), Vec2(100.0f - 720.0f, 200.0f - 1600.0f)));
    EXPECT_TRUE(near(child.position(), Vec3(100.0f, 200.0f, 5.0f))) << "z is kept as given";
    child.set_local_position(Vec3(1.0f, 2.0f, 3.0f));
    EXPECT_TRUE(near(child.anchored_position(), Vec2(1.0f, 2.0f)));
    // The anchors are at one point here, so the size delta is the whole size.
    child.set_size(Vec2(64.0f, 32.0f));
    EXPECT_EQ(child.rect().width, 64.0f);
    EXPECT_EQ(child.rect().height, 32.0f);
}

// A parent's rectangle moving or growing carries its anchored children along, and a child
// moved under another parent (keeping its local values) is placed by its anchors there.
TEST(RectTransform, ChildrenFollowTheirParentsRectangle) {
    UiScene scene;
    RectTransform& a = scene.rect("A", scene.root(), Vec2(0.0f), Vec2(200.0f, 200.0f));
    RectTransform& b = scene.rect("B", scene.root(), Vec2(300.0f, 0.0f), Vec2(100.0f, 100.0f));
    RectTransform& child = scene.rect("Child", a, Vec2(0.0f), Vec2(10.0f));
    // Both anchors at the upper right corner: the child keeps its size and follows that corner.
    child.set_anchor_min(Vec2(1.0f));
    child.set_anchor_max(Vec2(1.0f));
    EXPECT_TRUE(near(child.position(), Vec3(720.0f + 100.0f, 1600.0f + 100.0f, 0.0f))) << "a's upper right corner";
    // The width grows about the central pivot, 100 to each side, so the corner and the child move
    // by 100, not 200.
    a.set_size_delta(Vec2(400.0f, 200.0f));
    EXPECT_TRUE(near(child.position(), Vec3(720.0f + 200.0f, 1600.0f + 100.0f, 0.0f)));
    // Taken before the parent moves; nothing is set on the child itself in between.
    const std::uint64_t stamp = child.world_change_stamp();
    a.set_anchored_position(Vec2(-10.0f, 0.0f));
    EXPECT_GT(child.world_change_stamp(), stamp) << "a cached world pose of the child must see the parent move";
    // With false the anchored position stays and the anchors are applied to the new parent: half
    // of b's 100 units from its centre gives the two 50s.
    child.set_parent(&b, false);
    EXPECT_TRUE(near(child.position(), Vec3(720.0f + 300.0f + 50.0f, 1600.0f + 50.0f, 0.0f))) << "b's corner";
    // With true the world position stays, so the anchored position has to change instead.
    child.set_parent(&a, true);
    EXPECT_TRUE(near(child.position(), Vec3(720.0f + 300.0f + 50.0f, 1600.0f + 50.0f, 0.0f))) << "kept in the world";
}

TEST(RectTransform, ScreenPointsMeetTheRectanglesPlane) {
    // 0.6 is 1920 / 3200, the smaller of the two ratios; 1080 / 1440 would be 0.75.
    UiScene scene(1080, 1920);  // scale 0.6: one canvas unit is 0.6 pixels
    RectTransform& r = scene.rect("Panel", scene.root(), Vec2(100.0f, 0.0f), Vec2(200.0f, 100.0f));
    // The panel's centre is 100 units, or 60 pixels, right of the screen's centre.
    const std::optional<Vec2> centre = r.screen_to_local(Vec2(540.0f + 60.0f, 960.0f));
    ASSERT_TRUE(centre);
    EXPECT_TRUE(near(*centre, Vec2(0.0f)));
    // The screen's centre is 100 units left of the panel's, and 30 pixels up are 50 units.
    EXPECT_TRUE(near(*r.screen_to_local(Vec2(540.0f, 960.0f + 30.0f)), Vec2(-100.0f, 50.0f)));
    // Half the panel's width is 60 pixels, so its left edge is at x = 540 and the two points lie
    // one pixel on either side of it.
    EXPECT_TRUE(r.contains_screen_point(Vec2(540.0f + 1.0f, 960.0f)));
    EXPECT_FALSE(r.contains_screen_point(Vec2(540.0f - 1.0f, 960.0f))) << "left of the panel";

    // Through a camera, the point is where the line of sight meets the rectangle's plane.
    SceneObject& eye = scene.engine().create_object("Eye");
    // In front of the screen's centre, 1000 units away along z. World units are screen pixels, so
    // the line of sight through the middle meets the panel's plane at (540, 960), the same place
    // as without a camera.
    eye.transform().set_position(Vec3(540.0f, 960.0f, -1000.0f));
    const Camera& camera = eye.add_component<Camera>();
    const std::optional<Vec2> seen = r.screen_to_local(Vec2(540.0f, 960.0f), &camera);
    ASSERT_TRUE(seen);
    EXPECT_TRUE(near(*seen, Vec2(-100.0f, 0.0f))) << "the camera looks straight at the screen's centre";
}

// Loaded from content, a "rect" holds the layout; a copy keeps it under its new parent.
TEST(RectTransform, ContentLoadsAndCopiesKeepTheLayout) {
    UiScene scene;
    // Has to come before the load, which needs the UI types to make sense of the content.
    register_ui_types(scene.engine().type_registry());
    ContentBuilder content(scene.harness.catalog());
    content.document(R"({"guid": "aa000000000000000000000000000001", "type": "Template", "name": "Panel",
        "data": {"root": {"name": "Panel", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 0], "pivot": [0.5, 0],
                 "sizeDelta": [-100, 300], "anchoredPosition": [0, 40], "position": [0, 0, 7]},
                 "children": [{"name": "Label", "rect": {"anchorMin": [1, 1], "anchorMax": [1, 1],
                 "sizeDelta": [20, 20], "anchoredPosition": [-10, -10]}}]}}})");
    // The key repeats the guid of the document above.
    auto load = scene.harness.catalog().load<Template>(AssetKey("aa000000000000000000000000000001"));
    // Lets the load finish first; the next check then tells success from failure and prints the
    // error.
    ASSERT_TRUE(scene.harness.complete(load));
    ASSERT_TRUE(load.succeeded()) << load.error();
    SceneObject& panel = scene.engine().instantiate(*load.result()->root(), &scene.root());
    // The "rect" entry in the content makes the object's transform a RectTransform, which this
    // unchecked cast relies on.
    const auto& r = static_cast<const RectTransform&>(panel.transform());
    // Stretched in x, the width is 1440 - 100 = 1340, and the pivot at half of it puts the left
    // edge at -670.
    EXPECT_EQ(r.rect(), (Rect{-670.0f, 0.0f, 1340.0f, 300.0f}));
    EXPECT_TRUE(near(r.position(), Vec3(720.0f, 40.0f, 7.0f)));
    const Transform* label = panel.transform().find("Label");
    ASSERT_NE(label, nullptr);
    // The label hangs on the panel's upper right corner, (1390, 340), moved by -10 each way. Its z
    // of 7 comes from the panel.
    EXPECT_TRUE(near(label->position(), Vec3(720.0f + 670.0f - 10.0f, 40.0f + 300.0f - 10.0f, 7.0f)));
}

}  // namespace
}  // namespace plat::testing
