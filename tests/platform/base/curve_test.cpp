/*
 * Pins down what AnimationCurve returns at its keys, between them and outside their range, how it
 * keeps keys in time order, and how looping maps a late time back into the key range. Most checks
 * are table rows of a curve, a time and the expected value.
 */
#include "platform/base/curve.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace plat {
namespace {

TEST(AnimationCurveTest, EvaluatesKeysExactlyAndHermiteBetween) {
    const float inf = std::numeric_limits<float>::infinity();
    // A key is written as time, value, incoming tangent, outgoing tangent. The segment between two
    // keys uses the outgoing tangent of the left key and the incoming tangent of the right one.
    const AnimationCurve three({{0.0f, 1.0f, 0.0f, 3.0f}, {1.0f, 2.5f, -1.0f, 0.5f}, {3.0f, -2.0f, 0.0f, 0.0f}});
    struct Case {
        const char* name;
        AnimationCurve curve;
        float t;
        float expected;
        // Set where the curve must return a stored key value unchanged, such as on a key or when
        // clamped. Most interpolated rows allow a small rounding error instead.
        bool exact;
    };
    const Case cases[] = {
        {"no keys", AnimationCurve(), 0.7f, 0.0f, true},
        {"one key, before", AnimationCurve({{1.0f, 4.0f, 9.0f, 9.0f}}), -5.0f, 4.0f, true},
        {"one key, after", AnimationCurve({{1.0f, 4.0f, 9.0f, 9.0f}}), 5.0f, 4.0f, true},
        {"first key", three, 0.0f, 1.0f, true},
        {"middle key", three, 1.0f, 2.5f, true},
        {"last key", three, 3.0f, -2.0f, true},
        {"clamped before", three, -1.0f, 1.0f, true},
        {"clamped after", three, 10.0f, -2.0f, true},
        {"linear midpoint", AnimationCurve::linear(0.0f, 0.0f, 2.0f, 4.0f), 0.5f, 1.0f, false},
        {"linear end", AnimationCurve::linear(0.0f, 0.0f, 2.0f, 4.0f), 2.0f, 4.0f, true},
        {"constant inside", AnimationCurve::constant(0.0f, 1.0f, 7.0f), 0.3f, 7.0f, false},
        {"ease in-out midpoint", AnimationCurve::ease_in_out(0.0f, 0.0f, 1.0f, 10.0f), 0.5f, 5.0f, false},
        // 10 * (3 s^2 - 2 s^3) at s = 0.25: slow start
        {"ease in-out quarter", AnimationCurve::ease_in_out(0.0f, 0.0f, 1.0f, 10.0f), 0.25f, 1.5625f, false},
        // Tangents scale with the 2 s span: 0.125*2*1 - 0.125*2*(-1) = 0.5 (0.25 if unscaled)
        {"tangents scale with the span", AnimationCurve({{0.0f, 0.0f, 0.0f, 1.0f}, {2.0f, 0.0f, -1.0f, 0.0f}}), 1.0f,
         0.5f, false},
        {"infinite tangent steps", AnimationCurve({{0.0f, 3.0f, 0.0f, inf}, {1.0f, 8.0f, 0.0f, 0.0f}}), 0.99f, 3.0f,
         true},
        {"equal times take the later key", AnimationCurve({{0.0f, 0.0f}, {1.0f, 1.0f}, {1.0f, 5.0f}, {2.0f, 5.0f}}),
         1.0f, 5.0f, true},
    };
    for (const Case& c : cases) {
        const float v = c.curve.evaluate(c.t);
        if (c.exact) EXPECT_EQ(v, c.expected) << c.name;
        else EXPECT_NEAR(v, c.expected, 1e-5f) << c.name;
    }
}

TEST(AnimationCurveTest, BetweenKeysStaysNearTheSegment) {
    // A monotone segment with flat tangents never leaves its value range.
    const AnimationCurve curve = AnimationCurve::ease_in_out(1.0f, -2.0f, 3.0f, 6.0f);
    // Starts from the value at the first key, so the rising comparison in the loop also proves
    // that the curve never drops below -2.
    float previous = curve.evaluate(1.0f);
    for (int i = 1; i <= 100; ++i) {
        const float v = curve.evaluate(1.0f + 2.0f * static_cast<float>(i) / 100.0f);
        EXPECT_GE(v, previous) << "step " << i;
        EXPECT_LE(v, 6.0f) << "step " << i;
        previous = v;
    }
    // NaN compares false with every key time, so it must come out as NaN and not as the value of
    // some key.
    EXPECT_TRUE(std::isnan(curve.evaluate(std::numeric_limits<float>::quiet_NaN())));
}

TEST(AnimationCurveTest, KeysAreKeptInTimeOrder) {
    AnimationCurve curve({{2.0f, 20.0f}, {0.0f, 0.0f}});
    ASSERT_EQ(curve.length(), 2u);
    EXPECT_EQ(curve.keys()[0].time, 0.0f);
    // Returns the index where the key landed: time 1 falls between 0 and 2, so 1.
    EXPECT_EQ(curve.add_key({1.0f, 10.0f}), 1);
    EXPECT_EQ(curve.add_key({1.0f, 99.0f}), -1) << "a second key at the same time is refused";
    // The refused key must not have overwritten the value already stored at that time.
    EXPECT_EQ(curve.keys()[1].value, 10.0f);
    EXPECT_EQ(curve.evaluate(1.0f), 10.0f);
}

// A looping curve repeats its key range after its last key; before its first key it still holds
// the first value.
TEST(AnimationCurveTest, LoopsAfterItsEndWhenSetTo) {
    const float inf = std::numeric_limits<float>::infinity();
    AnimationCurve ramp = AnimationCurve::linear(1.0f, 0.0f, 3.0f, 4.0f);
    ramp.set_post_wrap(CurveWrap::Loop);
    AnimationCurve single({{0.0f, 7.0f, 1.0f, 1.0f}});
    single.set_post_wrap(CurveWrap::Loop);
    // Both this curve and the single key have a range of zero length, which cannot be divided into
    // laps, so later times give the last key's value.
    AnimationCurve sameTime({{0.0f, 2.0f}, {0.0f, 5.0f}});
    sameTime.set_post_wrap(CurveWrap::Loop);
    struct Case {
        const char* name;
        // Held by reference, so the curves above must outlive the table.
        const AnimationCurve& curve;
        float t;
        float expected;
    };
    // The ramp runs from time 1 to 3 and rises by 2 per second. Time 12.5 lies 11.5 after the
    // start; taking off five ranges of 2 leaves 1.5, so it reads time 2.5, value 3. Time 3 gives
    // the end value 4, but time 5 is already back at the start and gives 0.
    const Case cases[] = {
        {"inside the keys", ramp, 2.0f, 2.0f},
        {"at the last key", ramp, 3.0f, 4.0f},
        {"one range on", ramp, 4.0f, 2.0f},
        {"many ranges on", ramp, 12.5f, 3.0f},
        {"exactly one range past the end", ramp, 5.0f, 0.0f},
        {"before the first key", ramp, -10.0f, 0.0f},
        {"infinity", ramp, inf, 4.0f},
        {"a last key at time 0, after", single, 5.0f, 7.0f},
        {"a last key at time 0, at 0", single, 0.0f, 7.0f},
        {"keys of one time", sameTime, 3.0f, 5.0f},
    };
    for (const Case& c : cases) EXPECT_NEAR(c.curve.evaluate(c.t), c.expected, 1e-4f) << c.name;
    EXPECT_TRUE(std::isnan(ramp.evaluate(std::numeric_limits<float>::quiet_NaN())));

    ramp.set_post_wrap(CurveWrap::Clamp);
    EXPECT_EQ(ramp.evaluate(4.0f), 4.0f) << "clamped again";
}

}  // namespace
}  // namespace plat
