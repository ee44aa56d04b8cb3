#pragma once

#include "platform/base/math_types.hpp"
#include "player/model/input/gesture.hpp"

namespace zarn::tubeway2 {

// What a touch tracker recognised, with the touch's projected start and end points.
struct TouchGesture {
    tubeway2::Gesture Gesture = Gesture::None;
    bool WasOverUI = false;  // the touch began over a UI element
    plat::Vec2 Began{0.0f};
    plat::Vec2 Ended{0.0f};
};

}  // namespace zarn::tubeway2
