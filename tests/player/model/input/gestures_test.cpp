/*
 * Checks the static swipe and tap detection, the text forms of the gesture types, and the
 * blocked-gesture store of the input component. Detection keeps no state: the caller hands in the
 * movement or the two times together with the limit. Gestures that are detected travel on as
 * GestureEvent or GracefulGesture values, and blocked ones are kept by gesture with a number in
 * PlayerInputComponent.
 */
#include "player/model/input/gestures.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "player/model/events/gesture_event.hpp"
#include "player/model/input/graceful_gesture.hpp"
#include "player/model/input/player_input_component.hpp"

namespace zarn::tubeway2 {
namespace {

TEST(Gestures, ASwipeIsTheDominantAxisOfAMovementLongEnough) {
    // The limit is a squared length, so it is compared with x² + y² and needs no square root. The
    // row {35, 36} gives 1225 + 1296 = 2521, just over 2500, and is therefore a swipe.
    constexpr float kThresholdSquared = 50.0f * 50.0f;
    // A NaN on one axis must give None even when the other axis, at 80, would be long enough
    // alone.
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        plat::Vec2 movement;
        Gesture expected;
    };
    // One case per row (clang-format would pack the rows into columns).
    // clang-format off
    const Case cases[] = {
        {{0.0f, 49.0f}, Gesture::None},    // short of the threshold
        {{0.0f, 50.0f}, Gesture::Up},      // exactly on it
        {{0.0f, -50.0f}, Gesture::Down},
        {{50.0f, 0.0f}, Gesture::Right},
        {{-50.0f, 0.0f}, Gesture::Left},
        {{40.0f, 40.0f}, Gesture::Up},     // a tie is vertical
        {{-40.0f, -40.0f}, Gesture::Down},
        {{40.0f, 39.0f}, Gesture::Right},
        {{35.0f, 36.0f}, Gesture::Up},     // neither axis reaches 50, the length does
        {{nan, 80.0f}, Gesture::None},
        {{80.0f, nan}, Gesture::None},
    };
    // clang-format on
    for (const Case& c : cases)
        EXPECT_EQ(Gestures::DetectSwipe(c.movement, kThresholdSquared), c.expected)
            << c.movement.x << ", " << c.movement.y;
    // The start point comes first: the movement is end minus start, here (0, 50), and swapping the
    // two would give Down.
    EXPECT_EQ(Gestures::DetectSwipe({10.0f, 10.0f}, {10.0f, 60.0f}, kThresholdSquared), Gesture::Up)
        << "between two points";
}

TEST(Gestures, ATapWithinTheTimeFrameOfTheLastIsADoubleTap) {
    EXPECT_EQ(Gestures::DetectTap(1.0f, 1.25f, 0.3f), Gesture::DoubleTap);
    // As floats, 1.3f - 1.0f is slightly less than 0.3f, so this is a gap just inside the frame.
    EXPECT_EQ(Gestures::DetectTap(1.0f, 1.3f, 0.3f), Gesture::DoubleTap);
    EXPECT_EQ(Gestures::DetectTap(1.0f, 1.31f, 0.3f), Gesture::SingleTap);
    // The lowest float stands for no earlier tap. The gap to time 0 is then huge but finite, so it
    // cannot count as a double tap.
    EXPECT_EQ(Gestures::DetectTap(std::numeric_limits<float>::lowest(), 0.0f, 0.3f), Gesture::SingleTap)
        << "the first tap ever";
}

TEST(Gestures, TextForms) {
    EXPECT_EQ(GracefulGesture::None.ToString(), "GracefulGesture(None)");
    EXPECT_EQ(GracefulGesture(Gesture::Up, 0.1f, false).ToString(), "GracefulGesture(Up, 0.1 seconds)");
    GestureEvent swipe(TouchGesture{Gesture::Left, true, {0.0f, 0.0f}, {-60.5f, 2.25f}});
    EXPECT_EQ(swipe.ToString(), "GestureEvent(Left, True, (0.00, 0.00), (-60.50, 2.25))");
    EXPECT_EQ(GestureEvent(Gesture::SingleTap).ToString(),
              "GestureEvent(SingleTap, False, (0.00, 0.00), (0.00, 0.00))");
}

TEST(Gestures, BlockedGesturesAreMadeOnFirstUseAndUnblockedWithZero) {
    PlayerInputComponent input;
    EXPECT_FALSE(input.BlockedGestures.has_value());
    // Unblocking a gesture that was never blocked still creates the map and leaves an entry of 0,
    // so a present key does not by itself mean that the gesture is blocked.
    input.UnblockGesture(Gesture::Left);
    ASSERT_TRUE(input.BlockedGestures.has_value());
    EXPECT_EQ(input.BlockedGestures->at(Gesture::Left), 0.0f);
    input.AddBlockedGesture(Gesture::Up, 10.0f);
    EXPECT_EQ(input.BlockedGestures->at(Gesture::Up), 10.0f);
    EXPECT_FALSE(GracefulGesture(Gesture::DoubleTap, 0.1f, false).IsTap()) << "a double tap is not a tap";
}

}  // namespace
}  // namespace zarn::tubeway2
