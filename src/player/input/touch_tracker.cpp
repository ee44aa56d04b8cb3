/*
 * Follows one touch from Began to its end. Began stores the start point and whether it lay over
 * the UI; later phases measure from that point. Reporting a gesture clears the touching flag, so
 * further phases are ignored until the next Began.
 */
#include "player/input/touch_tracker.hpp"

#include "player/model/input/gestures.hpp"

namespace zarn::tubeway2 {

bool TouchTracker::OnTouch(const plat::Touch& touch, float time, TouchGesture& gesture) {
    gesture = TouchGesture{};
    // Squared once here because DetectSwipe takes the threshold squared: a distance of 3 is passed
    // as 9.
    const float minimumSquared = _minimumSwipeDistance * _minimumSwipeDistance;
    switch (touch.phase) {
        case plat::TouchPhase::Began:
            _touching = true;
            _touchBegan = ProjectCoordinate(touch.position);
            _touchBeganOverUI = IsOverUI(touch.finger_id);
            return false;
        case plat::TouchPhase::Moved: {
            if (!_touching) return false;
            const Gesture swipe =
                Gestures::DetectSwipe(ProjectCoordinate(touch.position) - _touchBegan, minimumSquared);
            if (swipe == Gesture::None) return false;
            _touching = false;
            return Report(swipe, touch, gesture);
        }
        case plat::TouchPhase::Ended:
        // A cancelled touch counts like a lifted one, so it too can report a tap.
        case plat::TouchPhase::Canceled: {
            if (!_touching) return false;
            Gesture kind = Gestures::DetectSwipe(ProjectCoordinate(touch.position) - _touchBegan, minimumSquared);
            if (kind == Gesture::None) {
                kind = Gestures::DetectTap(_lastTapTime, time, _doubletapTimeframe);
                // Stored after the comparison, and for taps only; a third quick tap is measured
                // from the second.
                _lastTapTime = time;
            }
            _touching = false;
            return Report(kind, touch, gesture);
        }
        case plat::TouchPhase::Stationary: return false;
    }
    return false;
}

bool TouchTracker::Report(Gesture kind, const plat::Touch& touch, TouchGesture& gesture) const {
    gesture = TouchGesture{kind, _touchBeganOverUI, _touchBegan, ProjectCoordinate(touch.position)};
    return true;
}

}  // namespace zarn::tubeway2
