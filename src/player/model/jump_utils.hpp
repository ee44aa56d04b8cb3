#pragma once

namespace zarn::tubeway2 {

// Ballistic motion under a constant vertical acceleration (negative pulls down). Heights are
// above the take-off point, times are since take-off. A negative square root gives NaN, which
// callers avoid (positive heights, negative gravity) or detect.
class JumpUtils {
public:
    JumpUtils() = delete;

    // A jump of apex Height under Gravity that ends EndOffsetY above its take-off.
    struct JumpCurve {
        float Gravity = 0.0f;
        float Height = 0.0f;
        float EndOffsetY = 0.0f;

        // Time to come down to EndOffsetY; a whole jump when the end lies above the apex.
        float ComputeDuration() const;
    };

    static float FallingFromRestY(float t, float accelY);
    // The parabola that leaves y0 at t = 0 and reaches y1 at t = duration, at time t.
    static float EvaluateJump(float y0, float y1, float accelY, float duration, float t);
    static float EvaluateJump(float accelY, float duration, float t);
    static float EvalulateInitialJumpVelocity(float y0, float y1, float accelY, float duration);
    static float JumpApexTime(float apexHeight, float accelY);
    static float InitialJumpVelocity(float apexHeight, float accelY);
    static float JumpVelocityAt(float t, float apexHeight, float accelY);
    static float RelativeJumpY(float t, float apexHeight, float accelY);
    // Up and down to the take-off height.
    static float JumpTime(float apexHeight, float accelY);
    // When a jump of that apex from y0 passes y1: the rising branch for sign >= 0, the falling
    // one otherwise (with accelY < 0).
    static float JumpTime(float y0, float y1, float apexHeight, float accelY, float sign);
};

// The fixed-jump arc over forward distance.
class JumpCurve {
public:
    JumpCurve() = delete;

    // 0 at currentZ = 0 and at d, h at d / 2; clamped to 0..max(h, 0.001). 0 for d = 0.
    static float GetHeightAtPoint(float currentZ, float d, float h);
};

}  // namespace zarn::tubeway2
