#pragma once

#include <limits>

#include "platform/base/math_types.hpp"
#include "platform/input/touch.hpp"
#include "player/model/input/touch_gesture.hpp"

namespace zarn::tubeway2 {

// Recognises swipes and taps of one finger. A swipe is reported as soon as the finger has moved
// far enough, and the rest of that touch is ignored; a touch that ends short of a swipe is a tap.
class TouchTracker {
public:
    static constexpr float DefaultMinimumSwipeDistance = 1.0f;
    static constexpr float DefaultDoubletapTimeframe = 0.3f;

    TouchTracker(float minimumSwipeDistance, float doubletapTimeframe)
        : _doubletapTimeframe(doubletapTimeframe), _minimumSwipeDistance(minimumSwipeDistance) {}
    virtual ~TouchTracker() = default;

    float MinimumSwipeDistance() const { return _minimumSwipeDistance; }
    void SetMinimumSwipeDistance(float distance) { _minimumSwipeDistance = distance; }

    // True with the gesture when the touch completes one; otherwise false and a zero gesture.
    // time (seconds) times the double taps.
    bool OnTouch(const plat::Touch& touch, float time, TouchGesture& gesture);

protected:
    virtual plat::Vec2 ProjectCoordinate(const plat::Vec2& p) const { return p; }
    virtual bool IsOverUI(int /*fingerId*/) const { return false; }

private:
    bool Report(Gesture kind, const plat::Touch& touch, TouchGesture& gesture) const;

    float _doubletapTimeframe;
    float _minimumSwipeDistance;
    bool _touching = false;
    plat::Vec2 _touchBegan{0.0f};
    bool _touchBeganOverUI = false;
    float _lastTapTime = std::numeric_limits<float>::lowest();
};

}  // namespace zarn::tubeway2
