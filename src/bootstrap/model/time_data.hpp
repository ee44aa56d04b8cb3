#pragma once

namespace zarn::tubeway2 {

// The frame's clock as the systems see it.
struct TimeData {
    bool Paused = false;
    float Scale = 1.0f;
    float Delta = 0.0f;                // scaled frame time, seconds
    float DeltaUnscaled = 0.0f;        // unscaled frame time, seconds
    float DeltaFixed = 1.0f / 120.0f;  // the movement pipeline's fixed step (0.0083333338)
    float TotalSinceStartup = 0.0f;    // real time since the application started
    float Total = 0.0f;                // scaled game time since start
};

}  // namespace zarn::tubeway2
