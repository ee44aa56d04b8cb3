#pragma once

#include <string>

#include "platform/base/math_types.hpp"
#include "player/model/input/gesture.hpp"
#include "player/model/input/touch_gesture.hpp"

namespace zarn::tubeway2 {

// One recognised gesture of the first finger, on the gameplay bus.
struct GestureEvent {
    tubeway2::Gesture Gesture = Gesture::None;
    bool WasOverUI = false;
    plat::Vec2 Began{0.0f};
    plat::Vec2 Ended{0.0f};

    GestureEvent() = default;
    explicit GestureEvent(tubeway2::Gesture gesture) : Gesture(gesture) {}
    explicit GestureEvent(const TouchGesture& touch)
        : Gesture(touch.Gesture), WasOverUI(touch.WasOverUI), Began(touch.Began), Ended(touch.Ended) {}

    // "GestureEvent(Up, False, (0.00, 0.00), (0.00, 50.00))"
    std::string ToString() const;
};

}  // namespace zarn::tubeway2
