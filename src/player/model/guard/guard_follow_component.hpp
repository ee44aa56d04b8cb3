#pragma once

#include <limits>

namespace zarn::tubeway2 {

// The guard's chase state for one run.
struct GuardFollowComponent {
    static constexpr float NoPendingJump = std::numeric_limits<float>::max();

    float XVelocity = 0.0f;           // state of the lateral smoothing
    float CurrentTIn = 0.0f;          // seconds into the step-in
    float CurrentTOut = 0.0f;         // seconds into the step-out
    float TOut = 0.0f;                // length of the current step-out
    float CurrentFirstTimeIn = 0.0f;  // seconds of the first appearance so far
    float PlayerLastJumpTime = NoPendingJump;
    bool StopFollow = false;  // while player and guard are placed for the end of the run
};

}  // namespace zarn::tubeway2
