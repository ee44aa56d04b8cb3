#pragma once

#include <functional>

#include "pickups/model/motion/motion_state.hpp"

namespace zarn::tubeway2 {

// A timed motion: OnUpdate gets the progress from 0 to 1 over Duration.
struct MotionComponent {
    float Duration = 0.0f;                // seconds
    float T = 0.0f;                       // elapsed, seconds
    std::function<void(float)> OnUpdate;  // may be empty
    MotionState State = MotionState::None;

    // A reused component starts over; the callback is the owner's to set.
    void AutoReset() {
        State = MotionState::None;
        T = 0.0f;
    }
};

}  // namespace zarn::tubeway2
