/*
 * Builds small canvases and checks which graphics a screen point hits, in which order, and which
 * pointer events follow from injected touches. Raycast tests compare lists of object names, so
 * both the members and the order of the hits count. The event tests put recording components on
 * nested images, run one frame at a time and compare the log of that frame. The remaining tests
 * drive a button, a toggle and a slider through touches, and dispatch one event straight to an
 * object with a failing handler. Expected points are in screen pixels, with the centre of the
 * default scene at (720, 1600).
 */
#include "platform/ui/event_system.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/input/input_injector.hpp"
#include "platform/testing/log_capture.hpp"
#include "platform/ui/event_dispatch.hpp"
#include "platform/ui/pointer_events.hpp"
#include "platform/ui/slider.hpp"
#include "platform/ui/toggle.hpp"
#include "ui_scene.hpp"

namespace plat::testing {
namespace {

// Keeps the order of raycast_all, so comparing the result with a list checks the stacking as well
// as the hits.
std::vector<std::string> names_at(UiScene& scene, Vec2 point) {
    std::vector<std::string> out;
    for (const RaycastResult& r : scene.events->raycast_all(point)) out.push_back(r.object->name());
    return out;
}

// Hits come topmost first: a later sibling above an earlier one, a child above its parent, a
// later layer above everything of an earlier one; inactive objects (with what is below them),
// disabled graphics and graphics without raycast target take no hit.
TEST(EventSystem, HitsComeInDrawOrderTopmostFirst) {
    UiScene scene;
    RectTransform& low = scene.stretched("low", scene.root());    // a layer drawn first
    RectTransform& high = scene.stretched("high", scene.root());  // and one drawn over it
    scene.image("panel", low, Vec2(0.0f), Vec2(400.0f));
    // The helper returns the Image, so its rectangle is looked up by name to serve as the parent
    // of "inner".
    RectTransform& panel = static_cast<RectTransform&>(low.find("panel")->owner().transform());
    scene.image("inner", panel, Vec2(0.0f), Vec2(100.0f));
    scene.image("sibling", low, Vec2(50.0f, 0.0f), Vec2(100.0f));
    scene.image("cover", high, Vec2(-150.0f, 0.0f), Vec2(100.0f));
    // This image and the other 1000-unit ones below reach 500 units from the centre, over every
    // point tested except the "nothing" one. If one of them took hits, its name would show up in
    // the first three cases.
    scene.image("off", high, Vec2(0.0f), Vec2(1000.0f)).owner().set_active(false);
    scene.image("quiet", high, Vec2(0.0f), Vec2(1000.0f)).set_raycast_target(false);
    scene.image("disabled", high, Vec2(0.0f), Vec2(1000.0f)).set_enabled(false);
    RectTransform& hidden = scene.rect("hidden", high, Vec2(0.0f), Vec2(10.0f));
    hidden.owner().set_active(false);
    // Active itself; only its parent is inactive.
    scene.image("under_hidden", hidden, Vec2(0.0f), Vec2(1000.0f));

    // Around this point "panel" spans -200 to 200 in x, "inner" -50 to 50, "sibling" 0 to 100 and
    // "cover" -200 to -100. The centre therefore lies on the left edge of "sibling", and the first
    // case also requires that edge to count as a hit.
    const Vec2 centre(720.0f, 1600.0f);
    struct Case {
        const char* name;
        Vec2 point;
        std::vector<std::string> hits;
    };
    const Case cases[] = {
        {"the centre: sibling over inner over panel", centre, {"sibling", "inner", "panel"}},
        {"only the panel", centre + Vec2(0.0f, 150.0f), {"panel"}},
        {"the higher layer's cover first", centre + Vec2(-150.0f, 0.0f), {"cover", "panel"}},
        {"nothing", centre + Vec2(600.0f, 0.0f), {}},
    };
    for (const Case& c : cases) EXPECT_EQ(names_at(scene, c.point), c.hits) << c.name;

    // Re-stacking the layers puts "low" over "high".
    low.set_as_last_sibling();
    EXPECT_EQ(names_at(scene, centre + Vec2(-150.0f, 0.0f)), (std::vector<std::string>{"panel", "cover"}));
}

// Turned, scaled or tilted, a graphic takes hits where it is drawn; the hits follow it when it
// moves or its layer is turned.
TEST(EventSystem, TurnedAndMovedGraphicsAreHitWhereTheyAreDrawn) {
    UiScene scene;
    RectTransform& layer = scene.stretched("layer", scene.root());
    Image& bar = scene.image("bar", layer, Vec2(0.0f), Vec2(400.0f, 40.0f));
    const Vec2 centre(720.0f, 1600.0f);
    struct Case {
        const char* name;
        // Changes add up: each case starts from the state the one before it left, so their order
        // matters.
        std::function<void()> change;
        Vec2 inside, outside;
    };
    // The bar reaches 200 units along its length and 20 across. Turned a quarter it reaches 200
    // up, scaled by 2 it reaches 400, which puts 350 inside and 450 outside. Tilted by 60 degrees
    // it reaches 200 * cos 60 = 100, which puts 90 inside and 110 outside. The last case keeps
    // that tilt and shifts the bar by 300.
    const std::vector<Case> cases = {
        {"flat", [] {}, centre + Vec2(150.0f, 0.0f), centre + Vec2(0.0f, 50.0f)},
        {"turned a quarter about z", [&] { bar.transform().set_local_euler_angles(Vec3(0.0f, 0.0f, 90.0f)); },
         centre + Vec2(0.0f, 150.0f), centre + Vec2(150.0f, 0.0f)},
        {"its layer scaled by 2", [&] { layer.set_local_scale(Vec3(2.0f)); }, centre + Vec2(0.0f, 350.0f),
         centre + Vec2(0.0f, 450.0f)},
        {"tilted 60 degrees about x: half as tall on the screen",
         [&] {
             // Undoes the scale of the case before, or the tilted bar would reach 200 instead of
             // 100.
             layer.set_local_scale(Vec3(1.0f));
             bar.transform().set_local_euler_angles(Vec3(60.0f, 0.0f, 90.0f));
         },
         centre + Vec2(0.0f, 90.0f), centre + Vec2(0.0f, 110.0f)},
        {"moved", [&] { static_cast<RectTransform&>(bar.transform()).set_anchored_position(Vec2(300.0f, 0.0f)); },
         centre + Vec2(300.0f, 90.0f), centre + Vec2(0.0f, 90.0f)},
    };
    for (const Case& c : cases) {
        c.change();
        EXPECT_EQ(names_at(scene, c.inside), std::vector<std::string>{"bar"}) << c.name;
        EXPECT_TRUE(names_at(scene, c.outside).empty()) << c.name;
    }
}

TEST(EventSystem, ACanvasOfAHigherSortOrderIsHitFirstAndOneWithoutRaycasterNever) {
    UiScene scene;
    scene.image("first", scene.root(), Vec2(0.0f), Vec2(100.0f));
    // Made without a parent, so it is a canvas of its own beside the scene's, and the two compete
    // by sort order.
    SceneObject& other = scene.engine().create_object("Other", nullptr, RectTransform::factory());
    Canvas& canvas = other.add_component<Canvas>();
    other.add_component<GraphicRaycaster>();
    scene.image("second", other.transform(), Vec2(0.0f), Vec2(100.0f));
    const Vec2 centre(720.0f, 1600.0f);
    EXPECT_EQ(names_at(scene, centre), (std::vector<std::string>{"second", "first"})) << "created later, same order";
    // Both canvases had equal orders until here; raising the older one turns the result round.
    scene.canvas->set_sort_order(1);
    EXPECT_EQ(names_at(scene, centre), (std::vector<std::string>{"first", "second"}));
    // The canvas and its image stay as they are, so the missing hit comes from the raycaster
    // alone.
    other.get_component<GraphicRaycaster>()->set_enabled(false);
    EXPECT_EQ(names_at(scene, centre), (std::vector<std::string>{"first"}));
    (void)canvas;
}

// Records every pointer event an object receives.
class Probe final : public Component,
                    public IPointerDownHandler,
                    public IPointerUpHandler,
                    public IPointerClickHandler,
                    public IPointerEnterHandler,
                    public IPointerExitHandler,
                    public IBeginDragHandler,
                    public IDragHandler,
                    public IEndDragHandler,
                    public ISelectHandler,
                    public IDeselectHandler {
public:
    // Keeps a pointer to a log it does not own; the log must be there whenever an event arrives.
    // Several probes share one log, which shows the order of events across objects.
    explicit Probe(std::vector<std::string>* log) : log_(log) {}
    void on_pointer_down(PointerEventData&) override { add("down"); }
    void on_pointer_up(PointerEventData&) override { add("up"); }
    void on_pointer_click(PointerEventData&) override { add("click"); }
    void on_pointer_enter(PointerEventData&) override { add("enter"); }
    void on_pointer_exit(PointerEventData&) override { add("exit"); }
    void on_begin_drag(PointerEventData&) override { add("begin drag"); }
    // Logs the horizontal movement cut to a whole number, so the expected text does not depend on
    // how a float is printed.
    void on_drag(PointerEventData& d) override { add("drag " + std::to_string(static_cast<int>(d.delta.x))); }
    void on_end_drag(PointerEventData&) override { add("end drag"); }
    void on_select() override { add("select"); }
    void on_deselect() override { add("deselect"); }

private:
    void add(const std::string& what) { log_->push_back(owner().name() + " " + what); }
    std::vector<std::string>* log_;
};

// A 600-unit panel with two 100-unit images on it, each of the three with a Probe writing to the
// same log. In screen pixels "a" spans 570 to 670 in x, "b" 770 to 870 and the panel 420 to 1020,
// so the way from one image to the other stays on the panel.
class PointerEventsTest : public ::testing::Test {
protected:
    PointerEventsTest() {
        RectTransform& panel = scene.rect("panel", scene.root(), Vec2(0.0f), Vec2(600.0f));
        panel.owner().add_component<Image>();
        panel.owner().add_component<Probe>(&log);
        scene.image("a", panel, Vec2(-100.0f, 0.0f), Vec2(100.0f)).owner().add_component<Probe>(&log);
        scene.image("b", panel, Vec2(100.0f, 0.0f), Vec2(100.0f)).owner().add_component<Probe>(&log);
    }

    // Runs one frame and hands over what it logged. The exchange leaves the log empty, so the next
    // call returns its own frame's events only.
    std::vector<std::string> Frame() {
        scene.harness.frame();
        return std::exchange(log, {});
    }

    UiScene scene;
    // Takes the scene's engine, so it has to be declared after the scene.
    InputInjector input{scene.engine()};
    std::vector<std::string> log;
    const Vec2 a{620.0f, 1600.0f}, b{820.0f, 1600.0f};
};

TEST_F(PointerEventsTest, APressAndReleaseOverOneObjectClicksIt) {
    // A tap lasts two frames: the first Frame() sees the press, the second the release.
    input.tap(a);
    // Entering goes from the hit object up to its parent, while the press goes to "a" alone
    // although the panel has a handler for it too.
    EXPECT_EQ(Frame(), (std::vector<std::string>{"a enter", "panel enter", "a select", "a down"}));
    EXPECT_TRUE(scene.events->is_pointer_over_ui(0));
    EXPECT_FALSE(scene.events->is_pointer_over_ui(1));
    EXPECT_EQ(Frame(), (std::vector<std::string>{"a up", "a click", "a exit", "panel exit"}));
    EXPECT_FALSE(scene.events->is_pointer_over_ui(0)) << "the touch has ended";
    EXPECT_EQ(scene.events->selected(), &scene.root().find("panel/a")->owner()) << "a stays selected";
}

TEST_F(PointerEventsTest, ReleasingOverAnotherObjectClicksNothingAndPressingElsewhereDeselects) {
    input.begin_touch(0, a);
    Frame();
    input.move_touch(0, a + Vec2(5.0f, 0.0f));  // under the drag threshold: no drag
    EXPECT_TRUE(Frame().empty());
    input.move_touch(0, b);
    // The delta is counted from the last frame, not from the press: 820 - 625 = 195. The panel
    // gets no exit because "b" is its child as well.
    EXPECT_EQ(Frame(), (std::vector<std::string>{"a exit", "b enter", "a begin drag", "a drag 195"}))
        << "past the threshold the press becomes a drag";
    input.end_touch(0, b);
    // The release and the end of the drag go to "a", where the press began, while the exits come
    // from "b", where the pointer is now.
    EXPECT_EQ(Frame(), (std::vector<std::string>{"a up", "a end drag", "b exit", "panel exit"}))
        << "no click: the release is over another object";

    // The panel begins at x = 420, so this point meets no graphic, and pressing there clears the
    // selection left on "a".
    input.tap(Vec2(100.0f, 100.0f));  // empty canvas
    EXPECT_EQ(Frame(), (std::vector<std::string>{"a deselect"}));
    EXPECT_FALSE(scene.events->is_pointer_over_ui(0));
    EXPECT_EQ(scene.events->selected(), nullptr);
}

TEST_F(PointerEventsTest, ACanceledTouchReleasesWithoutAClick) {
    input.begin_touch(0, b);
    Frame();
    input.cancel_touch(0);
    // The pressed object still hears "up", so it can drop its pressed state; only the click is
    // left out.
    EXPECT_EQ(Frame(), (std::vector<std::string>{"b up", "b exit", "panel exit"}));
}

TEST(Controls, ButtonsTogglesAndSlidersReactOnlyWhileInteractable) {
    UiScene scene;
    Button& button = scene.button("button", scene.root(), Vec2(0.0f), Vec2(100.0f));
    int clicks = 0;
    button.on_click().add_listener([&] { ++clicks; });
    InputInjector input(scene.engine());
    input.tap(Vec2(720.0f, 1600.0f));
    // One frame for the press and one for the release, which makes the click.
    scene.harness.frames(2);
    EXPECT_EQ(clicks, 1);
    button.set_interactable(false);
    input.tap(Vec2(720.0f, 1600.0f));
    scene.harness.frames(2);
    EXPECT_EQ(clicks, 1) << "a non-interactable button ignores clicks";

    // "Remove all" takes the listeners code added and keeps the authored ones.
    button.set_interactable(true);
    SceneObject& target = scene.engine().create_object("Target");
    Toggle& authored = target.add_component<Toggle>();
    // A persistent listener is a target and a method name, kept apart from the callbacks added in
    // code: after the removal the first count is 0 and the second still 1.
    button.on_click().add_persistent(Handle<Object>(&authored), "missing");
    button.on_click().remove_all_listeners();
    EXPECT_EQ(button.on_click().listener_count(), 0u);
    EXPECT_EQ(button.on_click().persistent_listeners().size(), 1u);

    Toggle& toggle =
        scene.rect("toggle", scene.root(), Vec2(0.0f, 300.0f), Vec2(100.0f)).owner().add_component<Toggle>();
    // The image gives the raycast something to hit; the toggle on the same object then receives
    // the click.
    scene.root().find("toggle")->owner().add_component<Image>();
    std::vector<bool> changes;
    toggle.on_value_changed().add_listener([&](bool on) { changes.push_back(on); });
    toggle.set_without_notify(true);
    toggle.set_is_on(true);
    EXPECT_TRUE(changes.empty()) << "set without notification, then the same value again";
    input.tap(Vec2(720.0f, 1900.0f));
    scene.harness.frames(2);
    // One entry: the two calls before the tap left the toggle on without notifying, and the tap
    // turned it off.
    EXPECT_EQ(changes, std::vector<bool>{false});

    Slider& slider =
        scene.rect("slider", scene.root(), Vec2(0.0f, -300.0f), Vec2(200.0f, 40.0f)).owner().add_component<Slider>();
    scene.root().find("slider")->owner().add_component<Image>();
    slider.set_max_value(10.0f);
    std::vector<float> values;
    // Added before the silent set below, so a notification from it would appear as an extra entry
    // in the values.
    slider.on_value_changed().add_listener([&](float v) { values.push_back(v); });
    slider.set_without_notify(20.0f);
    EXPECT_EQ(slider.value(), 10.0f) << "kept inside the range";
    slider.set_value(4.0f);
    // The slider spans 620 to 820 in x, so 770 is 150 / 200 = 0.75 of the way, or 7.5 out of 10.
    // Pressing is enough to set the value, without a move.
    input.begin_touch(0, Vec2(720.0f + 50.0f, 1300.0f));  // three quarters along
    scene.harness.frame();
    EXPECT_EQ(values, (std::vector<float>{4.0f, 7.5f}));
    // Switched off while the touch is still held. The move goes to the left end, which would
    // otherwise bring the value to 0.
    slider.set_interactable(false);
    input.move_touch(0, Vec2(720.0f - 100.0f, 1300.0f));
    input.end_touch(0, Vec2(720.0f - 100.0f, 1300.0f));
    scene.harness.frames(2);
    EXPECT_EQ(slider.value(), 7.5f) << "a non-interactable slider ignores drags";
}

TEST(EventDispatch, AThrowingHandlerIsReportedAndTheOthersStillRun) {
    UiScene scene;
    SceneObject& o = scene.engine().create_object("o");
    std::vector<std::string> log;
    // Stands in for a handler with an error, on the same object as a Probe. The Probe's entry in
    // the log then proves that the exception did not end the dispatch.
    struct Thrower final : Component, IPointerDownHandler {
        void on_pointer_down(PointerEventData&) override { throw InvalidOperationException("broken handler"); }
    };
    o.add_component<Thrower>();
    o.add_component<Probe>(&log);
    // Has to exist before the dispatch to catch the report of the exception.
    LogCapture capture;
    PointerEventData data;
    // The result is true although one handler threw: the event was still handled.
    EXPECT_TRUE(execute_event<IPointerDownHandler>(o, [&](IPointerDownHandler& h) { h.on_pointer_down(data); }));
    EXPECT_EQ(log, std::vector<std::string>{"o down"});
    EXPECT_TRUE(capture.contains("broken handler"));
}

}  // namespace
}  // namespace plat::testing
