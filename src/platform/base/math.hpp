#pragma once

#include <limits>

#include "platform/base/math_types.hpp"

// The engine's maths conventions: left-handed axes (x right, y up, z forward), Euler angles in
// degrees applied Z, then X, then Y, and the engine's own float comparison and smoothing.
namespace plat {

// Smallest positive float (a denormal), the engine's "epsilon".
inline constexpr float kFloatEpsilon = std::numeric_limits<float>::denorm_min();
inline constexpr float kDeg2Rad = 0.01745329251994329577f;
inline constexpr float kRad2Deg = 57.2957795130823208768f;

// |b - a| < max(1e-6 * max(|a|, |b|), 8 * smallest positive float)
bool approximately(float a, float b);

float clamp01(float v);
float lerp(float a, float b, float t);  // t clamped to [0, 1]
float lerp_unclamped(float a, float b, float t);
float inverse_lerp(float a, float b, float v);  // clamped to [0, 1]; 0 when a == b
Vec3 lerp(const Vec3& a, const Vec3& b, float t);
Vec3 lerp_unclamped(const Vec3& a, const Vec3& b, float t);
float repeat(float t, float length);     // t wrapped into [0, length)
float ping_pong(float t, float length);  // t bounced between 0 and length
float round_half_even(float v);          // banker's rounding
float sign(float v);                     // 1 for v >= 0, else -1
float move_towards(float current, float target, float max_delta);

// Critically damped smoothing towards target; velocity is the caller's state.
float smooth_damp(float current, float target, float& velocity, float smooth_time, float dt,
                  float max_speed = std::numeric_limits<float>::infinity());

// Rotations. Euler angles in degrees, applied Z first, then X, then Y.
Quat quat_identity();
Quat quat_from_euler(const Vec3& degrees);
Vec3 to_euler(const Quat& q);  // each angle in [0, 360)
Quat angle_axis(float degrees, const Vec3& axis);
Quat look_rotation(const Vec3& forward, const Vec3& up = Vec3(0, 1, 0));
Quat nlerp(const Quat& a, const Quat& b, float t);  // t clamped, normalised result
Vec3 rotate(const Quat& q, const Vec3& v);
float angle_between(const Quat& a, const Quat& b);  // degrees

inline constexpr Vec3 kForward{0, 0, 1};
inline constexpr Vec3 kRight{1, 0, 0};
inline constexpr Vec3 kUp{0, 1, 0};

// Translation * rotation * scale.
Mat4 trs(const Vec3& position, const Quat& rotation, const Vec3& scale);
Vec3 transform_point(const Mat4& m, const Vec3& p);
Vec3 transform_vector(const Mat4& m, const Vec3& v);

}  // namespace plat
