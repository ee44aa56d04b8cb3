/*
 * Feeds hand-written finger frames to a TouchTracker and checks which gesture comes back for each
 * one. Track runs a list of frames and returns one entry per frame, while the tap test also calls
 * OnTouch directly to read the recorded positions and the over-UI flag, which Track drops. Each
 * test builds its own tracker, so the running touch and the time of the last tap carry over only
 * within one test.
 */
#include "player/input/touch_tracker.hpp"

#include <gtest/gtest.h>

#include <vector>

namespace zarn::tubeway2 {
namespace {

// A finger's frames: a phase and a position (the base tracker judges positions as given).
struct Step {
    plat::TouchPhase phase;
    plat::Vec2 at;
};

// The gestures the tracker reports over the steps, one entry per step (None: nothing).
std::vector<Gesture> Track(TouchTracker& tracker, const std::vector<Step>& steps, float time = 0.0f) {
    std::vector<Gesture> out;
    for (const Step& s : steps) {
        // A fresh gesture for each frame; it is read only when OnTouch returns true, so a silent
        // frame becomes None.
        TouchGesture g;
        out.push_back(tracker.OnTouch(plat::Touch{0, s.at, {}, s.phase}, time, g) ? g.Gesture : Gesture::None);
    }
    return out;
}

using P = plat::TouchPhase;
constexpr Gesture N = Gesture::None;

TEST(TouchTracker, ASwipeIsReportedOnceTheFingerHasMovedFarEnoughAndTheRestOfTheTouchIsIgnored) {
    TouchTracker tracker(50.0f, 0.3f);
    // 30 up stays short of the 50 threshold and 55 passes it, so Up comes on the third frame while
    // the finger is still down. The later 80 sideways would be a swipe of its own if the touch
    // were not already used up.
    EXPECT_EQ(
        Track(
            tracker,
            {{P::Began, {0, 0}}, {P::Moved, {0, 30}}, {P::Moved, {0, 55}}, {P::Moved, {80, 55}}, {P::Ended, {80, 55}}}),
        (std::vector<Gesture>{N, N, Gesture::Up, N, N}));
}

TEST(TouchTracker, ATouchThatEndsShortOfASwipeIsATap) {
    TouchTracker tracker(50.0f, 0.3f);
    TouchGesture g;
    tracker.OnTouch(plat::Touch{0, {100, 200}, {}, P::Began}, 0.0f, g);
    // The finger has moved (30, 30), a length of about 42.4, which is still under 50.
    tracker.OnTouch(plat::Touch{0, {130, 230}, {}, P::Stationary}, 0.0f, g);
    ASSERT_TRUE(tracker.OnTouch(plat::Touch{0, {130, 230}, {}, P::Ended}, 0.0f, g));
    EXPECT_EQ(g.Gesture, Gesture::SingleTap);
    EXPECT_EQ(g.Began, plat::Vec2(100, 200));
    EXPECT_EQ(g.Ended, plat::Vec2(130, 230));
    EXPECT_FALSE(g.WasOverUI);

    EXPECT_EQ(Track(tracker, {{P::Began, {0, 0}}, {P::Canceled, {-60, 0}}}, 5.0f),
              (std::vector<Gesture>{N, Gesture::Left}))
        << "a cancelled touch is judged like an ended one";
    // The 90 in the second frame is well past the threshold, so silence here can only come from
    // there being no running touch.
    EXPECT_EQ(Track(tracker, {{P::Ended, {0, 0}}, {P::Moved, {0, 90}}}), (std::vector<Gesture>{N, N}))
        << "nothing without a touch that began";
}

TEST(TouchTracker, TapsWithinTheDoubleTapTimeFrameOfTheLastTapAreDoubleTaps) {
    TouchTracker tracker(50.0f, 0.3f);
    // One complete touch on the shared tracker, begun and ended at the same time; back() is the
    // answer to the Ended frame.
    auto tapAt = [&](float time) { return Track(tracker, {{P::Began, {0, 0}}, {P::Ended, {0, 0}}}, time).back(); };
    EXPECT_EQ(tapAt(1.0f), Gesture::SingleTap);
    EXPECT_EQ(tapAt(1.25f), Gesture::DoubleTap);
    // 1.45 is 0.2 after the previous tap but 0.45 after the first, so only timing from the
    // previous one gives a double tap. The next tap, at 2.0, is 0.55 later and counts as single
    // again.
    EXPECT_EQ(tapAt(1.45f), Gesture::DoubleTap) << "timed from the previous tap, whatever it was";
    EXPECT_EQ(tapAt(2.0f), Gesture::SingleTap);
}

}  // namespace
}  // namespace zarn::tubeway2
