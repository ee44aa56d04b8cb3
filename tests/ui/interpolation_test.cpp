/*
 * Covers values that follow a blend: an integer counter, the text label that shows it, and a
 * widget that flies between two anchors. The counter clamps its blend and recomputes only when the
 * blend has changed, and the label follows the same rule. The position takes separate blends for x
 * and y and does not clamp them. For the widgets, a test sets the blend, runs a frame and then
 * reads the text or position, because the frame is what applies it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include "platform/engine/engine.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/ui/text_label.hpp"
#include "ui/model/ui_root.hpp"
#include "ui/widgets/number_interpolator.hpp"
#include "ui/widgets/ui_interpolated_number.hpp"
#include "ui/widgets/ui_interpolated_position.hpp"
#include "ui_test_support.hpp"

namespace zarn::tubeway2::testing {
namespace {

using plat::testing::ObjectNode;
constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();

TEST(NumberInterpolator, TheCeilingOfTheBlendClampedToItsRange) {
    struct Case {
        std::int32_t begin, end;
        float blend;
        std::int32_t value;
    };
    // A quarter of the way from 1000 to 1500 is exactly 1125, so the ceiling changes nothing
    // there. 16777217 is 2^24 + 1, which a float cannot hold, so float arithmetic alone would miss
    // End. From kMin to kMax the span is 2^32 - 1, more than a 32-bit int can take.
    const Case cases[] = {
        {0, 3, 0.5f, 2},  // the ceiling of 1.5
        {0, 3, 1.5f, 3},  // above 1: End
        {0, 3, -1.0f, 0},
        {1000, 1500, 0.25f, 1125},
        {10, 0, 0.25f, 8},              // counting down: the ceiling of 7.5
        {0, 16777217, 1.0f, 16777217},  // above 2^24: still exactly End
        {0, kMax, 1.0f, kMax},          // the ceiling stays inside the int range
        {kMin, kMax, 1.0f, kMax},       // the span does not overflow
        {kMin, kMax, 0.0f, kMin},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(InterpolateCeiling(c.begin, c.end, c.blend), c.value)
            << c.begin << " to " << c.end << " at " << c.blend;
        // The counter object must agree with the free function. Its first Update computes even
        // when the blend is 0.
        NumberInterpolator counter(c.begin, c.end, std::numeric_limits<float>::max());
        counter.Blend = c.blend;
        EXPECT_EQ(counter.Update(), c.value);
    }
}

TEST(NumberInterpolator, ItComputesOnlyWhenTheBlendMoved) {
    NumberInterpolator counter(0, 100, std::numeric_limits<float>::max());
    EXPECT_EQ(counter.Update(), 0) << "the first update computes";
    // Only a change of Blend triggers a new computation, so a new End on its own has no effect
    // yet. It counts from the next change of Blend, which here gives 50 and not 100.
    counter.End = 50;
    EXPECT_EQ(counter.Update(), 0) << "the same blend: the last value";
    counter.Blend = 1.0f;
    EXPECT_EQ(counter.Update(), 50);
    // Before any Update the stored value is the largest int.
    const NumberInterpolator fresh;
    EXPECT_EQ(fresh._value, kMax);
}

class InterpolatedNumberTest : public UITest {
protected:
    // Builds a label and a counter on one object. The label has the id 1 so that the counter's
    // `_text` reference finds it. `format` goes into the JSON as it stands, so it must match the
    // spelling the widget knows: "Seperated" groups the digits, "Default" leaves them plain. The
    // label is also kept in the fixture for the tests to read.
    UIInterpolatedNumber& Counter(const char* format, std::int32_t begin, std::int32_t end) {
        plat::SceneObject& o =
            Build(ObjectNode("Score")
                      .component("TextLabel", "{}", 1)
                      .component("UIInterpolatedNumber", std::string(R"({"_text": {"ref": 1}, "_format": ")") + format +
                                                             R"(", "Begin": )" + std::to_string(begin) +
                                                             R"(, "End": )" + std::to_string(end) + "}"));
        label = o.get_component<plat::TextLabel>();
        return *o.get_component<UIInterpolatedNumber>();
    }
    plat::TextLabel* label = nullptr;
};

TEST_F(InterpolatedNumberTest, ItDrawsOnItsFirstFrameAndWhenTheBlendMoves) {
    UIInterpolatedNumber& counter = Counter("Seperated", 0, 1234567);
    // A marker text shows whether the widget has written to the label: it survives building the
    // object and is replaced in the first frame.
    label->set_text("untouched");
    EXPECT_EQ(label->text(), "untouched") << "nothing before its first frame";
    harness.frame();
    EXPECT_EQ(label->text(), "0") << "the first frame draws, at blend 0";
    counter.Blend = 1.0f;
    harness.frame();
    EXPECT_EQ(label->text(), "1,234,567") << "grouped in the current culture";
    label->set_text("kept");
    harness.frame();
    EXPECT_EQ(label->text(), "kept") << "the blend did not move";
    // The new culture shows up with the next redraw, which the moved blend brings about. Half of
    // 1234567 is 617283.5, so the ceiling is 617284, grouped with a dot.
    harness.engine().device().locale_identifier = "de-DE";
    harness.engine().device().language_code = "de";
    counter.Blend = 0.5f;
    harness.frame();
    EXPECT_EQ(label->text(), "617.284");
}

TEST_F(InterpolatedNumberTest, PlainDigitsAndTheLargestEnd) {
    UIInterpolatedNumber& counter = Counter("Default", 0, kMax);
    // A blend of 2 is clamped to 1, so the label shows End itself and does not overflow.
    counter.Blend = 2.0f;
    harness.frame();
    EXPECT_EQ(label->text(), "2147483647");
}

class InterpolatedPositionTest : public UITest {
protected:
    InterpolatedPositionTest() {
        plat::RectTransform& canvas = UIRoot::Canvas();
        // The ids 2 and 3 tie the widget's begin and end to its two siblings, although these come
        // after it in the tree. Their world positions are read once here, and the expected values
        // are computed from them, so the canvas scale does not matter.
        plat::SceneObject& o = Build(ObjectNode("Flight")
                                         .rect("{}")
                                         .child(ObjectNode("Widget").rect("{}").component(
                                             "UIInterpolatedPosition", R"({"begin": {"ref": 2}, "end": {"ref": 3}})"))
                                         .child(ObjectNode("From").id(2).rect(R"({"anchoredPosition": [-100, -200]})"))
                                         .child(ObjectNode("To").id(3).rect(R"({"anchoredPosition": [300, 400]})")),
                                     &canvas);
        widget = o.transform().find("Widget")->owner().get_component<UIInterpolatedPosition>();
        from = o.transform().find("From")->position();
        to = o.transform().find("To")->position();
    }

    UIInterpolatedPosition* widget = nullptr;
    plat::Vec3 from{0.0f}, to{0.0f};
};

TEST_F(InterpolatedPositionTest, TheBlendsMoveItUnclampedBetweenItsAnchors) {
    struct Case {
        float x, y;
    };
    // Each axis has its own blend: with {1, 0.5} the widget is level with the end in x and halfway
    // in y. With {2, 2} it goes as far beyond the end as the end is from the start.
    for (const Case c : {Case{0.0f, 0.0f}, Case{1.0f, 0.5f}, Case{2.0f, 2.0f}}) {
        widget->x_blend_value = c.x;
        widget->y_blend_value = c.y;
        harness.frame();
        const plat::Vec3 at = widget->transform().position();
        EXPECT_FLOAT_EQ(at.x, from.x + (to.x - from.x) * c.x) << c.x;
        EXPECT_FLOAT_EQ(at.y, from.y + (to.y - from.y) * c.y) << c.y;
    }
    EXPECT_GT(widget->transform().position().x, to.x) << "blends of 2 overshoot past the end";
}

// The static start keeps only y and z: such a flight starts from the canvas's left edge.
TEST_F(InterpolatedPositionTest, AStaticStartIsTakenOnceAndKeepsNoX) {
    widget->SetStaticStartPosition(plat::Vec3(500.0f, 700.0f, 3.0f));
    // A start is already set, so this second call changes nothing. Of the first one, (500, 700, 3)
    // is kept as (0, 700, 3).
    widget->SetStaticStartPosition(plat::Vec3(9.0f, 9.0f, 9.0f));
    ASSERT_TRUE(widget->StartPosition());
    EXPECT_EQ(*widget->StartPosition(), plat::Vec3(0.0f, 700.0f, 3.0f));
    widget->x_blend_value = 0.0f;
    widget->y_blend_value = 0.0f;
    harness.frame();
    // At blend 0 the widget sits on the static start in x and y, but the stored z of 3 is not used
    // for the position.
    EXPECT_EQ(widget->transform().position(), plat::Vec3(0.0f, 700.0f, from.z)) << "z from begin";
    widget->owner().set_active(false);
    EXPECT_FALSE(widget->StartPosition()) << "cleared when it goes inactive";
    EXPECT_EQ(widget->transform().position(), from) << "back at begin";
}

TEST_F(UITest, RandomOffsetsAreDrawnWithinTheirRanges) {
    plat::RectTransform& canvas = UIRoot::Canvas();
    // Begin and end refer to the same anchor and the end offset has no range, so at blend 0 the
    // distance from the anchor is the random begin offset alone.
    plat::SceneObject& flight = Build(ObjectNode("Flight")
                                          .rect("{}")
                                          .child(ObjectNode("Widget").rect("{}").component(
                                              "UIInterpolatedPosition", R"({"begin": {"ref": 2}, "end": {"ref": 2},
                                                  "beginOffsetRandom": [10, 20, 30], "endOffsetRandom": [0, 0, 0]})"))
                                          .child(ObjectNode("Anchor").id(2).rect("{}")),
                                      &canvas);
    const plat::Vec3 anchor = flight.transform().find("Anchor")->position();
    plat::SceneObject& o = flight.transform().find("Widget")->owner();
    UIInterpolatedPosition& widget = *o.get_component<UIInterpolatedPosition>();
    // Turning the object off and on restarts the widget, so the limits are checked over 20
    // activations. An offset may fall on either side of the anchor, hence the absolute values. The
    // z range of 30 must have no effect at all.
    for (int i = 0; i < 20; ++i) {
        o.set_active(false);
        o.set_active(true);
        widget.x_blend_value = 0.0f;
        widget.y_blend_value = 0.0f;
        harness.frame();
        const plat::Vec3 offset = widget.transform().position() - anchor;
        EXPECT_LE(std::abs(offset.x), 10.0f);
        EXPECT_LE(std::abs(offset.y), 20.0f);
        EXPECT_EQ(offset.z, 0.0f) << "no random z";
    }
}

}  // namespace
}  // namespace zarn::tubeway2::testing
