#pragma once

namespace zarn::tubeway2 {

// A value moving towards Target, critically damped with smooth time Duration and no speed
// limit; the velocity is its own state.
struct SmoothFloat {
    float Value = 0.0f;
    float Target = 0.0f;
    float Duration = 0.0f;

    SmoothFloat() = default;
    // Value and Target x, Duration 0.
    SmoothFloat(float x) : Value(x), Target(x) {}
    operator float() const { return Value; }

    // One step of dt seconds; a step that gives no number leaves the value (and the velocity) as
    // they were.
    void Advance(float dt);
    float Velocity() const { return _velocity; }

private:
    float _velocity = 0.0f;
};

}  // namespace zarn::tubeway2
