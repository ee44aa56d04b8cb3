/*
 * Computes jumps as parabolas under constant acceleration, from either an apex height or a fixed
 * duration. Most of the apex formulas build on JumpApexTime(), which needs height and acceleration
 * of opposite sign.
 */
#include "player/model/jump_utils.hpp"

#include <algorithm>
#include <cmath>

#include "platform/base/math.hpp"

namespace zarn::tubeway2 {

float JumpUtils::JumpCurve::ComputeDuration() const {
    // The -1 picks the later crossing, on the way down. Height 3, gravity -30 and no end offset
    // give about 0.89 s. An end above the apex has no crossing and gives NaN, so the full
    // up-and-down time is used instead.
    const float duration = JumpTime(0.0f, EndOffsetY, Height, Gravity, -1.0f);
    return std::isnan(duration) ? 2.0f * JumpApexTime(Height, Gravity) : duration;
}

float JumpUtils::FallingFromRestY(float t, float accelY) { return 0.5f * accelY * t * t; }

// Solves for the start velocity that takes y0 to y1 in exactly duration, which must not be 0.
float JumpUtils::EvaluateJump(float y0, float y1, float accelY, float duration, float t) {
    const float a = 0.5f * accelY;
    return a * t * t + ((y1 - y0 - a * duration * duration) / duration) * t + y0;
}

float JumpUtils::EvaluateJump(float accelY, float duration, float t) {
    return EvaluateJump(0.0f, 0.0f, accelY, duration, t);
}

float JumpUtils::EvalulateInitialJumpVelocity(float y0, float y1, float accelY, float duration) {
    return (y1 - y0 - 0.5f * accelY * duration * duration) / duration;
}

float JumpUtils::JumpApexTime(float apexHeight, float accelY) { return std::sqrt(-2.0f * apexHeight / accelY); }

float JumpUtils::InitialJumpVelocity(float apexHeight, float accelY) {
    return -JumpApexTime(apexHeight, accelY) * accelY;
}

float JumpUtils::JumpVelocityAt(float t, float apexHeight, float accelY) {
    return t * accelY - JumpApexTime(apexHeight, accelY) * accelY;
}

float JumpUtils::RelativeJumpY(float t, float apexHeight, float accelY) {
    return 0.5f * accelY * t * t - JumpApexTime(apexHeight, accelY) * accelY * t;
}

float JumpUtils::JumpTime(float apexHeight, float accelY) { return 2.0f * JumpApexTime(apexHeight, accelY); }

float JumpUtils::JumpTime(float y0, float y1, float apexHeight, float accelY, float sign) {
    // This is the negated launch velocity.
    const float a = JumpApexTime(apexHeight, accelY) * accelY;
    const float s = plat::sign(sign);
    return (a + s * std::sqrt(a * a - 2.0f * accelY * (y0 - y1))) / accelY;
}

float JumpCurve::GetHeightAtPoint(float currentZ, float d, float h) {
    // An arc over no distance has no height; the formula would give infinity times zero.
    if (d == 0.0f) return 0.0f;
    // Zero at both ends, h in the middle: d = 10 and h = 2 give 2 at 5 and 1.28 at 2.
    const float y = 4.0f * h / d * currentZ - 4.0f * h / (d * d) * currentZ * currentZ;
    // Points outside the arc give 0 for a positive h. The 0.001 keeps the upper bound above the
    // lower one, as std::clamp requires, when h is 0 or negative.
    return std::clamp(y, 0.0f, std::max(h, 0.001f));
}

}  // namespace zarn::tubeway2
