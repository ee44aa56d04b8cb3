#pragma once

#include "player/input/touch_tracker.hpp"

namespace zarn::tubeway2 {

// Judges touches in the UI canvas's units, so that the swipe threshold means the same on every
// screen, and times double taps in unscaled real time.
class UITouchTracker final : public TouchTracker {
public:
    using TouchTracker::OnTouch;
    using TouchTracker::TouchTracker;

    // At the current engine's real time since start-up.
    bool OnTouch(const plat::Touch& touch, TouchGesture& gesture);

protected:
    plat::Vec2 ProjectCoordinate(const plat::Vec2& p) const override;
    bool IsOverUI(int fingerId) const override;
};

}  // namespace zarn::tubeway2
