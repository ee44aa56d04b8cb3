/*
 * Classifies finger movement as a swipe by length and dominant axis, and taps by the time between
 * them.
 */
#include "player/model/input/gestures.hpp"

#include <cmath>

namespace zarn::tubeway2 {

Gesture Gestures::DetectSwipe(const plat::Vec2& p0, const plat::Vec2& p1, float minimumSwipeDistanceSquared) {
    return DetectSwipe(p1 - p0, minimumSwipeDistanceSquared);
}

// Compares squared lengths, which saves a root: (3, 4) has 25 and passes a minimum of 25.
Gesture Gestures::DetectSwipe(const plat::Vec2& movement, float minimumSwipeDistanceSquared) {
    // Written so that every comparison with a NaN falls through to None.
    if (!(movement.x * movement.x + movement.y * movement.y >= minimumSwipeDistanceSquared)) return Gesture::None;
    const float ax = std::abs(movement.x);
    const float ay = std::abs(movement.y);
    // A tie counts as vertical, so (-5, 5) is Up.
    if (ay >= ax) return movement.y >= 0.0f ? Gesture::Up : Gesture::Down;
    if (ax > ay) return movement.x >= 0.0f ? Gesture::Right : Gesture::Left;
    return Gesture::None;
}

// The limit is inclusive: taps at 2.0 and 2.5 with a frame of 0.5 make a DoubleTap.
Gesture Gestures::DetectTap(float lastTapTime, float currentTapTime, float doubletapTimeframe) {
    return currentTapTime - lastTapTime <= doubletapTimeframe ? Gesture::DoubleTap : Gesture::SingleTap;
}

}  // namespace zarn::tubeway2
