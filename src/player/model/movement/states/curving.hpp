#pragma once

namespace zarn::tubeway2 {

// A fixed-jump arc: a parabola over the forward range StartZ..EndZ with its apex Height above
// StartY. EndZReal is where the arc is abandoned (EndZ, or the middle for a half arc);
// Progress is written by the vertical velocity step.
struct Curving {
    float Duration = 0.0f;
    float Progress = 0.0f;
    float Height = 0.0f;
    float StartY = 0.0f;
    float StartZ = 0.0f;
    float EndZ = 0.0f;
    float EndZReal = 0.0f;
};

}  // namespace zarn::tubeway2
