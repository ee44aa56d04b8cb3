#pragma once

#include "platform/base/math_types.hpp"
#include "player/model/input/gesture.hpp"

namespace zarn::tubeway2 {

// How a finger's movement and taps read as gestures.
class Gestures {
public:
    Gestures() = delete;

    static Gesture DetectSwipe(const plat::Vec2& p0, const plat::Vec2& p1, float minimumSwipeDistanceSquared);
    // Shorter than the minimum: None. Otherwise the dominant axis, vertical on a tie; a NaN
    // component gives None.
    static Gesture DetectSwipe(const plat::Vec2& movement, float minimumSwipeDistanceSquared);
    // A DoubleTap within the time frame of the last tap, else a SingleTap.
    static Gesture DetectTap(float lastTapTime, float currentTapTime, float doubletapTimeframe);
};

}  // namespace zarn::tubeway2
