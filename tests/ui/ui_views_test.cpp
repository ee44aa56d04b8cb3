/*
 * Checks the layers that hold the UI's screens: how they are built and stacked, and how screens
 * are loaded into them, reordered and let go. A layer comes into being when it is first asked for,
 * under a shared root that is kept across scene loads, and asking again gives the same one. Loads
 * by reference are tasks that the harness runs to their end, after which the screen sits inactive
 * in its layer until it is activated. The tests compare the order of child objects for stacking,
 * ScreenTrace for activation, and the catalog's reference counts to see that each load is
 * released.
 */
#include "ui/framework/ui_views.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/engine/engine.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/rect_transform.hpp"
#include "ui/model/ui_root.hpp"
#include "ui_test_support.hpp"

namespace zarn::tubeway2::testing {
namespace {

// Children are listed from back to front, so the result shows the stacking: SendToBack moves a
// screen to the start of this list and SendToFront to its end.
std::vector<std::string> ChildNames(const plat::Transform& t) {
    std::vector<std::string> out;
    for (const plat::Transform* c : t.children()) out.push_back(c->owner().name());
    return out;
}

TEST(Views, TheGameTableHasTheIdsOneToSix) {
    // The three arrays run in parallel: entry i is the layer with ID i + 1, its name and its
    // weight.
    const UIViewHandle* table[] = {&Views::Default(), &Views::DefaultPlus1(), &Views::Debug(),
                                   &Views::Popup(),   &Views::ErrorPopup(),   &Views::Transition()};
    const char* names[] = {"default", "default+1", "debug", "popup", "error-popup", "transition"};
    const int weights[] = {0, 1, 1000, 1500, 1600, 2000};
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(table[i]->ID, i + 1);
        EXPECT_EQ(table[i]->Name, names[i]);
        EXPECT_EQ(table[i]->Weight, weights[i]);
    }
    // Handles made later get IDs beyond the fixed table, so they cannot be mistaken for one of its
    // layers.
    EXPECT_GT(UIViewHandle::Make("later", 5).ID, 6);
}

TEST_F(UITest, TheFirstLayerBuildsTheRootAndLayersStackByWeight) {
    // The heaviest layer of the table is asked for first, so each later one has to be put in
    // behind it. Layers that were merely appended would fail the order checks below.
    UIView& transition = UIViews::Get(Views::Transition());
    const std::vector<plat::SceneObject*> persistent = harness.engine().scenes().persistent_roots();
    ASSERT_EQ(persistent.size(), 1u);
    const plat::SceneObject& root = *persistent.front();
    EXPECT_EQ(root.name(), "UIRoot") << "kept across scene loads";
    EXPECT_EQ(ChildNames(root.transform()), (std::vector<std::string>{"System", "Canvas"}));
    const plat::Transform& canvas = *root.transform().find("Canvas");
    EXPECT_EQ(ChildNames(canvas), std::vector<std::string>{"transition"});
    EXPECT_EQ(transition.Root()->rect().width, 1440.0f) << "stretched over the canvas";

    UIViews::Get(Views::Default());
    EXPECT_EQ(ChildNames(canvas), (std::vector<std::string>{"default", "transition"}));
    EXPECT_EQ(&UIViews::Get(Views::Transition()), &transition);
    EXPECT_EQ(ChildNames(canvas), (std::vector<std::string>{"default", "transition"})) << "nothing new";

    // Equal weights keep the order in which the layers came.
    UIViews::Get(UIViewHandle::Make("b", 1));
    // The tie is not settled by ID: "default+1" has ID 2 and "b" a later one, yet "b" stays behind
    // because its layer was built first.
    UIViews::Get(Views::DefaultPlus1());
    EXPECT_EQ(ChildNames(canvas), (std::vector<std::string>{"default", "b", "default+1", "transition"}));
}

TEST(UIRootCanvas, TheScalerExpandsAgainstTheReferenceResolution) {
    struct Case {
        int width, height;
        float scale;
        plat::Vec2 canvas;
    };
    // The scale is the smaller of width / 1440 and height / 3200, and the canvas is the screen
    // divided by it. For 1080 x 1920 the ratios are 0.75 and 0.6, so the scale is 0.6 and the
    // canvas 1800 x 3200: it grows wider than the reference and is never cut below it.
    const Case cases[] = {
        {1440, 3200, 1.0f, {1440.0f, 3200.0f}},
        {720, 1600, 0.5f, {1440.0f, 3200.0f}},
        {1080, 1920, 0.6f, {1800.0f, 3200.0f}},
    };
    for (const Case& c : cases) {
        // The screen size is fixed when the harness is built, so each case needs an engine of its
        // own.
        plat::testing::EngineHarness harness(UIHarnessOptions(c.width, c.height));
        const plat::RectTransform& canvas = UIRoot::Canvas();
        EXPECT_FLOAT_EQ(canvas.owner().get_component<plat::Canvas>()->scale_factor(), c.scale) << c.width;
        EXPECT_FLOAT_EQ(canvas.rect().width, c.canvas.x) << c.width;
        EXPECT_FLOAT_EQ(canvas.rect().height, c.canvas.y) << c.width;
    }
}

TEST_F(UITest, AScreenLoadsInactiveWithNothingWokenOrEnabled) {
    const std::string guid = ScreenAsset("Main");
    UIView& view = UIViews::Get(Views::Default());
    std::vector<std::string> seen;
    // Records the screen's state at the moment of the call, since by the end of the load it could
    // no longer be told what the callback had seen.
    const std::function<void(TestScreen&)> setUp = [&](TestScreen& s) {
        seen.push_back(s.owner().name() + (s.Active() ? " active" : " inactive"));
    };
    TestScreen* screen = Complete(view.Load(UIScreenReference<TestScreen>(guid), setUp));
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(seen, std::vector<std::string>{"Main inactive"}) << "the set-up callback sees the screen first";
    EXPECT_FALSE(screen->Active());
    EXPECT_TRUE(ScreenTrace().empty()) << "no component woke or was enabled";
    EXPECT_EQ(screen->owner().name(), "Main") << "the template's name, without a copy suffix";
    EXPECT_EQ(screen->transform().parent(), view.Root());
    EXPECT_EQ(ChildNames(*view.Root()), std::vector<std::string>{"Main"}) << "the holder left the layer";
    EXPECT_TRUE(view.IsLoaded(UIScreenReference<>(guid)));

    // The first activation brings both steps, so waking was only put off by the load and not lost.
    screen->SetActive(true);
    EXPECT_EQ(ScreenTrace(), (std::vector<std::string>{"Main woke", "Main enabled"}));
}

TEST_F(UITest, AFailedLoadLeavesNothingLoadedAndNamesWhy) {
    const std::string plain = ScreenAsset("Plain", "PlainScreen");
    UIView& view = UIViews::Get(Views::Default());
    // Taken before the loads, as the number to which each failure has to return.
    const std::size_t loaded = harness.catalog().loaded_count();
    struct Case {
        std::string guid, message;
    };
    // The second template loads well and even has a screen, but a PlainScreen where a TestScreen
    // is asked for. A screen of the wrong type is reported just like none at all.
    const Case cases[] = {
        {"00000000000000000000000000000bad", "00000000000000000000000000000bad"},  // the load's own error
        {plain, "loaded prefab has no screen"},
    };
    for (const Case& c : cases) {
        auto task = view.Load(UIScreenReference<TestScreen>(c.guid));
        // The task is completed directly, because the fixture's Complete turns an exception into a
        // null result and the message would be lost.
        ASSERT_TRUE(harness.complete(task));
        ASSERT_TRUE(task.is_faulted()) << c.guid;
        EXPECT_NE(plat::message_of(task.exception()).find(c.message), std::string::npos)
            << plat::message_of(task.exception());
        EXPECT_EQ(harness.catalog().reference_count(plat::AssetKey(c.guid)), 0) << "the load was released";
        EXPECT_EQ(harness.catalog().loaded_count(), loaded);
        EXPECT_TRUE(view.Screens().empty());
    }
}

TEST_F(UITest, TwoLoadsOfOneReferenceGiveTwoScreensUnloadedEarliestFirst) {
    const std::string guid = ScreenAsset("Shop");
    UIView& view = UIViews::Get(Views::Default());
    TestScreen* first = Complete(view.Load(UIScreenReference<TestScreen>(guid)));
    TestScreen* second = Complete(view.Load(UIScreenReference<TestScreen>(guid)));
    ASSERT_TRUE(first && second);
    EXPECT_NE(first, second);
    // Both screens come from the same template, but each load holds a reference of its own.
    EXPECT_EQ(harness.catalog().reference_count(plat::AssetKey(guid)), 2);
    // A reference does not say which of the two screens is meant, so the earliest goes. Unloading
    // by the screen itself, as below, is exact.
    view.Unload(UIScreenReference<>(guid));
    EXPECT_TRUE(view.IsLoaded(UIScreenReference<>(guid)));
    EXPECT_EQ(view.Screens(), std::vector<UIScreen*>{second});
    // The object is only marked for destruction here, so it can still be asked. After the next
    // frame the pointer must not be used.
    EXPECT_TRUE(first->owner().is_destroy_pending());
    view.Unload(*second);
    EXPECT_FALSE(view.IsLoaded(UIScreenReference<>(guid)));
    harness.frame();
    EXPECT_EQ(harness.catalog().reference_count(plat::AssetKey(guid)), 0);
}

TEST_F(UITest, StackingMovesScreensInsideTheirLayerOnly) {
    UIView& view = UIViews::Get(Views::Default());
    UIView& other = UIViews::Get(Views::DefaultPlus1());
    std::vector<TestScreen*> s;
    for (const char* name : {"A", "B", "C"})
        s.push_back(Complete(view.Load(UIScreenReference<TestScreen>(ScreenAsset(name)))));
    TestScreen* elsewhere = Complete(other.Load(UIScreenReference<TestScreen>(ScreenAsset("D"))));
    ASSERT_TRUE(s[0] && s[1] && s[2] && elsewhere);
    EXPECT_EQ(ChildNames(*view.Root()), (std::vector<std::string>{"A", "B", "C"}));
    // Starting from A, B, C, this gives C, A, B. Sending A to the front then gives C, B, A.
    view.SendToBack(*s[2]);
    EXPECT_EQ(ChildNames(*view.Root()), (std::vector<std::string>{"C", "A", "B"}));
    view.SendToFront(*s[0]);
    EXPECT_EQ(ChildNames(*view.Root()), (std::vector<std::string>{"C", "B", "A"}));
    // The screen belongs to the other layer, so both calls leave this layer's order and the other
    // layer's contents as they were.
    view.SendToFront(*elsewhere);
    view.SendToBack(*elsewhere);
    EXPECT_EQ(ChildNames(*view.Root()), (std::vector<std::string>{"C", "B", "A"}));
    // The list of screens follows the stacking, not the order of loading: s[2], s[1], s[0] are C,
    // B and A.
    EXPECT_EQ(view.Screens(), (std::vector<UIScreen*>{s[2], s[1], s[0]}));
    EXPECT_EQ(other.Screens(), std::vector<UIScreen*>{elsewhere});
}

TEST_F(UITest, AScreenDestroyedByOtherMeansIsDroppedFromItsLayer) {
    const std::string guid = ScreenAsset("Gone");
    UIView& view = UIViews::Get(Views::Default());
    TestScreen* screen = Complete(view.Load(UIScreenReference<TestScreen>(guid)));
    ASSERT_NE(screen, nullptr);
    // Destroyed behind the layer's back, without Unload. Once the frame has ended, the layer has
    // to have noticed it and released the load.
    screen->owner().destroy();
    harness.frame();
    EXPECT_TRUE(view.Screens().empty());
    EXPECT_FALSE(view.IsLoaded(UIScreenReference<>(guid)));
    EXPECT_EQ(harness.catalog().reference_count(plat::AssetKey(guid)), 0) << "its load was let go";
    view.UnloadAll();  // nothing left to touch
}

TEST_F(UITest, ATemplateInMemoryIsBuiltInactiveAndTracked) {
    plat::SceneObject& held = harness.engine().create_object("Boot", nullptr, plat::RectTransform::factory());
    const TestScreen& templateScreen = held.add_component<TestScreen>();
    // Drops whatever adding the component to the held object recorded, so the check below sees
    // only what the load does.
    ScreenTrace().clear();
    UIView& view = UIViews::Get(Views::Default());
    // This form takes a screen that already exists and returns the copy at once, with no task to
    // complete. The layer tracks it under the template screen, which then serves as the key for
    // IsLoaded.
    TestScreen& screen = view.Load(templateScreen);
    EXPECT_FALSE(screen.Active());
    EXPECT_EQ(screen.owner().name(), "Boot");
    EXPECT_TRUE(ScreenTrace().empty());
    EXPECT_TRUE(view.IsLoaded(templateScreen));
    view.Unload(screen);
    EXPECT_FALSE(view.IsLoaded(templateScreen));
    UIViews::Unload(screen);  // no layer holds it any more: nothing happens
}

}  // namespace
}  // namespace zarn::tubeway2::testing
