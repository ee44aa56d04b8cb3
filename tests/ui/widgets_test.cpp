/*
 * Checks UI widgets by building small scene objects on the engine harness, driving each widget
 * directly and comparing what it writes to labels, animators, sliders, scroll content or the
 * trace. Most tests walk a table of cases on one widget that keeps its state from row to row, so a
 * row's expected values can depend on the rows before it and the order matters. The scroller tests
 * share a fixture that builds the scroll view; there Init comes first, then ResetScrollerTo picks
 * the row, then Update moves the content.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/anim/animator.hpp"
#include "platform/anim/animator_controller.hpp"
#include "platform/base/hash.hpp"
#include "platform/input/input_injector.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/ui/scroll_rect.hpp"
#include "platform/ui/slider.hpp"
#include "platform/ui/text_label.hpp"
#include "platform/ui/toggle.hpp"
#include "platform/ui/vertical_layout_group.hpp"
#include "ui/model/ui_root.hpp"
#include "ui/widgets/auto_scroller.hpp"
#include "ui/widgets/bread_crumb_widget.hpp"
#include "ui/widgets/slide_toggle_widget.hpp"
#include "ui/widgets/ui_button_state.hpp"
#include "ui/widgets/ui_rich_text_change_color.hpp"
#include "ui/widgets/ui_rich_text_link.hpp"
#include "ui/widgets/ui_slider.hpp"
#include "ui_test_support.hpp"

namespace zarn::tubeway2::testing {
namespace {

using plat::testing::ObjectNode;
using State = UIButtonState::State;

// The controller holds nothing but its parameter list, which is enough for tests that only read
// back the values a widget writes to the animator.
std::shared_ptr<plat::AnimatorController> Controller(std::initializer_list<plat::AnimatorParameter> parameters) {
    auto controller = std::make_shared<plat::AnimatorController>();
    controller->parameters = parameters;
    return controller;
}

// Two actions name Active, with the Hidden one between them, so a search that stopped at the first
// match would miss "active 2". The listeners reach the Recorder through its id 1 and leave their
// argument in the screen trace.
TEST_F(UITest, ButtonStatesRaiseTheReactionsOfANewStateOnly) {
    plat::SceneObject& o = Build(ObjectNode("Upgrade").component("Recorder", "{}", 1).component("UIButtonState", R"({
        "_stateActions": [
            {"_state": "Active", "_event": {"listeners": [{"target": {"ref": 1}, "method": "Note", "arg": "active 1"}]}},
            {"_state": "Hidden", "_event": {"listeners": [{"target": {"ref": 1}, "method": "Note", "arg": "hidden"}]}},
            {"_state": "Active", "_event": {"listeners": [{"target": {"ref": 1}, "method": "Note", "arg": "active 2"}]}}
        ], "_currentState": "Hidden"})"));
    UIButtonState& state = *o.get_component<UIButtonState>();
    struct Case {
        State to;
        std::vector<std::string> raised;
    };
    const Case cases[] = {
        {State::Hidden, {}},                        // the current state: nothing
        {State::Active, {"active 1", "active 2"}},  // every action of the state, in order
        {State::ActiveError, {}},                   // no action names it: the state changes only
        {State::Active, {"active 1", "active 2"}},
    };
    for (const Case& c : cases) {
        // Cleared for each row, so the trace holds only what this one change raised. The last row
        // enters Active a second time, from ActiveError, and its actions must be raised again.
        ScreenTrace().clear();
        state.ChageState(c.to);
        EXPECT_EQ(ScreenTrace(), c.raised);
        EXPECT_EQ(state.CurrentState(), c.to);
    }
}

TEST_F(UITest, ASlideToggleAnimatesItsToggleWhileActive) {
    plat::SceneObject& o = harness.engine().create_object("Music");
    // Inactive while the components are added, so that the later activation is the moment the
    // widget starts to work.
    o.set_active(false);
    auto& toggle = o.add_component<plat::Toggle>();
    // Set without notifying, so the animator can learn this value only from the widget reading it
    // on activation, not from a change event.
    toggle.set_without_notify(true);
    auto& animator = o.add_component<plat::Animator>();
    animator.set_controller(Controller({{"Toggled", plat::AnimatorParameterType::Bool}}));
    o.add_component<SlideToggleWidget>();
    const int toggled = plat::animator_id("Toggled");
    EXPECT_FALSE(animator.get_bool(toggled));
    o.set_active(true);
    EXPECT_TRUE(animator.get_bool(toggled)) << "takes the toggle's value when it becomes active";
    toggle.set_is_on(false);
    EXPECT_FALSE(animator.get_bool(toggled));
    o.set_active(false);
    // The toggle now differs from the animator's value. A listener left behind would set the
    // parameter to true, and the count below shows that it was removed rather than just ignored.
    toggle.set_is_on(true);
    EXPECT_FALSE(animator.get_bool(toggled)) << "stopped listening";
    EXPECT_EQ(toggle.on_value_changed().listener_count(), 0u);
}

// The bar is expected to move on the first and fourth updates and to keep its value on the others,
// while the animator parameters follow every row. No frame runs between the updates, so adding or
// reordering rows changes which of them move the bar.
TEST_F(UITest, ASliderBarFollowsItsValuesPastTheDelay) {
    plat::SceneObject& o = harness.engine().create_object("Board");
    auto& bar = o.add_component<plat::Slider>();
    auto& animator = o.add_component<plat::Animator>();
    animator.set_controller(
        Controller({{"Fill", plat::AnimatorParameterType::Float}, {"Left", plat::AnimatorParameterType::Float}}));
    UISlider slider;
    // The UISlider is a plain local object here, not a component, so its fields are filled in by
    // hand and the animator is passed to each Update.
    slider._slider = plat::Handle<plat::Slider>(&bar);
    slider._animatorFilledPercentage = "Fill";
    slider._animatorLeftValue = "Left";
    slider._delay = 2.0f;
    struct Case {
        const char* name;
        float current, max;
        float bar, fill;  // the animator's "Left" is the current value
    };
    const Case cases[] = {
        {"a quarter", 25.0f, 100.0f, 0.25f, 0.25f},
        {"a maximum of 0 counts as 1 (and is within the delay: the bar stays)", 0.5f, 0.0f, 0.25f, 0.5f},
        {"within the delay the bar stays, the animator follows", 99.0f, 100.0f, 0.25f, 0.99f},
        {"past it the bar moves", 50.0f, 100.0f, 0.5f, 0.5f},
        {"above the maximum the fill is full", 150.0f, 100.0f, 0.5f, 1.0f},
    };
    const int fill = plat::animator_id("Fill"), left = plat::animator_id("Left");
    for (const Case& c : cases) {
        slider.Update(c.current, c.max, &animator);
        EXPECT_FLOAT_EQ(bar.value(), c.bar) << c.name;
        EXPECT_FLOAT_EQ(animator.get_float(fill), c.fill) << c.name;
        EXPECT_FLOAT_EQ(animator.get_float(left), c.current) << c.name;
    }
    // -1 is a value no fill can have, since the fill stays between 0 and 1 in the cases above. The
    // same 150 of 100 as in the last row must leave it in place; any write would put 1 back.
    animator.set_float(fill, -1.0f);
    slider.Update(150.0f, 100.0f, &animator);
    EXPECT_FLOAT_EQ(animator.get_float(fill), -1.0f) << "nothing changed: nothing is written";
}

// A ladder of n rows of height h with spacing s in a content of height H.
class AutoScrollerTest : public UITest {
protected:
    // Only one row is created, because the row count reaches the scroller as a number in Init. The
    // content height is set by hand and need not match the rows, which lets a case choose a list
    // longer than its content. The pointers stored here hold until the view is destroyed.
    void Ladder(float contentHeight, float spacing, float rowHeight) {
        plat::RectTransform& canvas = UIRoot::Canvas();
        plat::SceneObject& view = canvas.owner().create_child("View", plat::RectTransform::factory());
        scroll = &view.add_component<plat::ScrollRect>();
        plat::SceneObject& c = view.create_child("Content", plat::RectTransform::factory());
        content = static_cast<plat::RectTransform*>(&c.transform());
        content->set_size_delta(plat::Vec2(600.0f, contentHeight));
        c.add_component<plat::VerticalLayoutGroup>().set_spacing(spacing);
        scroll->set_content(content);
        plat::SceneObject& r = c.create_child("Row", plat::RectTransform::factory());
        row = static_cast<plat::RectTransform*>(&r.transform());
        row->set_size_delta(plat::Vec2(600.0f, rowHeight));
    }

    plat::ScrollRect* scroll = nullptr;
    plat::RectTransform* content = nullptr;
    plat::RectTransform* row = nullptr;
};

TEST_F(AutoScrollerTest, ItEasesFromTheTopToTheRowsTarget) {
    struct Case {
        const char* name;
        float H, s, h;
        int n, k;
        float target;
    };
    // d = h k + s (k - 1); e = (s (n - 1) + h n - H) / 2; target = clamp(1.5 s + h / 2 + e / 2 + H - d, 0, H)
    // when d > e, else H.
    const Case cases[] = {
        {"a row far down: d 1310, e 95", 2000.0f, 10.0f, 100.0f, 20, 12, 15.0f + 50.0f + 47.5f + 690.0f},
        {"the first row (d <= e): the top", 2000.0f, 10.0f, 100.0f, 20, 0, 2000.0f},
        {"past the end: clamped to 0", 1000.0f, 0.0f, 100.0f, 40, 39, 0.0f},
    };
    // The last row shows the clamp: d = 100 * 39 = 3900 and e = (100 * 40 - 1000) / 2 = 1500, so
    // the sum is 50 + 750 + 1000 - 3900 = -2100, which becomes 0.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Ladder(c.H, c.s, c.h);
        AutoScroller scroller;
        scroller.Init(*scroll, plat::AnimationCurve::linear(0.0f, 0.0f, 1.0f, 1.0f), *row, 100.0f, c.n);
        scroller.ResetScrollerTo(c.k);
        // An update of 0 seconds works out the target and places the content without advancing the
        // scroll, so the starting position can be checked.
        scroller.Update(0.0f);
        EXPECT_FLOAT_EQ(scroller.Target(), c.target);
        EXPECT_FLOAT_EQ(content->anchored_position().y, c.H == c.target ? c.target : c.H) << "it starts from the top";
        // The step limit makes a scroll that never finishes fail the check below instead of
        // hanging the test.
        for (int i = 0; i < 100000 && scroller.Progress() < 1.0f; ++i) scroller.Update(0.1f);
        EXPECT_FLOAT_EQ(content->anchored_position().y, c.target);
        EXPECT_EQ(content->anchored_position().x, 0.0f) << "x stays";
        // Each case builds its own view on the same canvas, so the old one is destroyed and a
        // frame is run before the next Ladder call replaces the fixture's pointers.
        scroll->owner().destroy();
        harness.frame();
    }
}

// H equal to the target: nothing to ease over; the first update is there at once, with no
// division by the zero distance (whose infinite speed times a paused frame's 0 s would put the
// list at NaN).
TEST_F(AutoScrollerTest, ATargetAtTheTopIsReachedAtOnce) {
    Ladder(2000.0f, 10.0f, 100.0f);
    AutoScroller scroller;
    scroller.Init(*scroll, plat::AnimationCurve::linear(0.0f, 0.0f, 1.0f, 1.0f), *row, 100.0f, 20);
    scroller.ResetScrollerTo(0);
    // Moved away from the target first, so that y = 2000 can only come from the update. The x of 5
    // shows that the scroller leaves that axis alone.
    content->set_anchored_position(plat::Vec2(5.0f, -300.0f));
    scroller.Update(0.0f);
    EXPECT_EQ(scroller.Progress(), 1.0f);
    EXPECT_EQ(content->anchored_position(), plat::Vec2(5.0f, 2000.0f));
    scroller.Reset();
    content->set_anchored_position(plat::Vec2(5.0f, -300.0f));
    scroller.Update(0.016f);
    EXPECT_EQ(content->anchored_position().y, 2000.0f) << "a reset works the scroll out again";
}

// The dot is checked after explicit UpdateBreadCrumb calls. The predicate captures the flag by
// reference, so changing the flag is enough for the next call to give a new answer.
TEST_F(UITest, ABreadCrumbShowsExactlyWhenItsPredicateHolds) {
    plat::SceneObject& o = Build(ObjectNode("Shop")
                                     .component("BreadCrumbWidget", R"({"_breadCrumbObject": {"ref": 2}})")
                                     .child(ObjectNode("Dot").id(2)));
    auto& crumb = *o.get_component<BreadCrumbWidget>();
    plat::SceneObject& dot = o.transform().find("Dot")->owner();
    crumb.UpdateBreadCrumb();
    EXPECT_FALSE(dot.active_self()) << "no predicate";
    bool news = true;
    crumb.Init([&] { return news; });
    crumb.UpdateBreadCrumb();
    EXPECT_TRUE(dot.active_self());
    news = false;
    crumb.UpdateBreadCrumb();
    EXPECT_FALSE(dot.active_self());
}

// The two link boxes split the 600 by 200 label into a left and a right half, measured from its
// centre. Taps 150 to either side of x = 720 land in the middle of each half.
TEST_F(UITest, ARichTextLinkRaisesTheClickedLink) {
    plat::SceneObject& o = Build(ObjectNode("Terms")
                                     .rect(R"({"sizeDelta": [600, 200]})")
                                     .component("TextLabel", R"({"text": "Read the terms and the policy", "links": [
                                         {"id": "terms", "text": "terms", "position": [-300, -100], "size": [300, 200]},
                                         {"id": "policy", "text": "policy", "position": [0, -100], "size": [300, 200]}]})")
                                     .component("UIRichTextLink"),
                                 &UIRoot::Canvas());
    std::vector<std::string> clicked;
    o.get_component<UIRichTextLink>()->onLinkClicked().add_listener(
        [&](const UIRichTextLink::Link& link) { clicked.push_back(link.ID + ":" + link.Text); });
    plat::InputInjector input(harness.engine());
    for (const plat::Vec2 at : {plat::Vec2(720.0f - 150.0f, 1600.0f), plat::Vec2(720.0f + 150.0f, 1600.0f)}) {
        input.tap(at);
        // Frames run after each tap so that the click is handled before the next tap is injected.
        harness.frames(2);
    }
    EXPECT_EQ(clicked, (std::vector<std::string>{"terms:terms", "policy:policy"}));
}

// The two indices outside the palette come after a valid pick of 1, so ignoring them looks
// different from falling back to -1 or to the first colour.
TEST_F(UITest, ChangeColorPicksFromThePaletteAndIgnoresIndicesOutsideIt) {
    plat::SceneObject& o = Build(
        ObjectNode("Label")
            .id(1)
            .component("TextLabel", "{}", 2)
            .component("UIRichTextChangeColor", R"({"_text": {"ref": 2}, "_colors": [[1, 0, 0, 1], [0, 1, 0, 1]]})"));
    auto& change = *o.get_component<UIRichTextChangeColor>();
    const plat::TextLabel& label = *o.get_component<plat::TextLabel>();
    struct Case {
        int index;
        int current;
        plat::Color color;
    };
    const Case cases[] = {
        {1, 1, {0, 1, 0, 1}},
        {2, 1, {0, 1, 0, 1}},  // index = count: nothing changes
        {-1, 1, {0, 1, 0, 1}},
        {0, 0, {1, 0, 0, 1}},
    };
    // Before the first pick the index is -1, which names no palette entry.
    EXPECT_EQ(change.CurrentIndex(), -1);
    for (const Case& c : cases) {
        change.ChangeColor(c.index);
        EXPECT_EQ(change.CurrentIndex(), c.current) << c.index;
        EXPECT_EQ(label.color(), c.color) << c.index;
    }
    // The table ends on index 0, so finding 1 afterwards proves that the call by name reached the
    // widget with its argument.
    EXPECT_TRUE(harness.engine().type_registry().call_method(change, "ChangeColor", plat::MethodArg(1)))
        << "authored events call it by name";
    EXPECT_EQ(change.CurrentIndex(), 1);
}

}  // namespace
}  // namespace zarn::tubeway2::testing
