/*
 * Scalar helpers, rotations and matrices share these left-handed, degree-based conventions. The
 * functions keep no state of their own: smooth_damp carries its velocity through the caller's
 * reference. Scalar interpolation rests on clamp01, and the Euler builder on angle_axis. to_euler
 * reads its angles from the same Y * X * Z product that quat_from_euler builds, so the two must
 * change together.
 */
#include "platform/base/math.hpp"

#include <algorithm>
#include <cmath>

#include <glm/ext/quaternion_common.hpp>
#include <glm/ext/quaternion_geometric.hpp>
#include <glm/ext/quaternion_trigonometric.hpp>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

namespace plat {

bool approximately(float a, float b) {
    // The second term lets 0 match 0, since the comparison is strict. Otherwise the tolerance
    // scales with the operands: 1000000 and 1000000.5 match, 0 and 1e-10 do not.
    return std::fabs(b - a) < std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), kFloatEpsilon * 8.0f);
}

float clamp01(float v) { return v < 0.0f ? 0.0f : (v > 1.0f ? 1.0f : v); }

float lerp(float a, float b, float t) { return a + (b - a) * clamp01(t); }

float lerp_unclamped(float a, float b, float t) { return a + (b - a) * t; }

// Also works with a above b: inverse_lerp(10, 0, 2) is -8 / -10 = 0.8.
float inverse_lerp(float a, float b, float v) { return a != b ? clamp01((v - a) / (b - a)) : 0.0f; }

Vec3 lerp(const Vec3& a, const Vec3& b, float t) { return lerp_unclamped(a, b, clamp01(t)); }

Vec3 lerp_unclamped(const Vec3& a, const Vec3& b, float t) {
    return Vec3(a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t);
}

// floor, not truncation, brings negative input into range: repeat(-1, 3) is -1 + 3 = 2. length
// must be above 0.
float repeat(float t, float length) { return std::clamp(t - std::floor(t / length) * length, 0.0f, length); }

float ping_pong(float t, float length) {
    // With length 3, t = 4 stays 4 in the period of 6, then folds back to 3 - |4 - 3| = 2.
    t = repeat(t, length * 2.0f);
    return length - std::fabs(t - length);
}

float round_half_even(float v) { return std::nearbyint(v); }  // default rounding mode is to-nearest-even

float sign(float v) { return v >= 0.0f ? 1.0f : -1.0f; }

float move_towards(float current, float target, float max_delta) {
    // Returning target itself prevents overshoot and jitter around it. A negative max_delta moves
    // away from target.
    if (std::fabs(target - current) <= max_delta) return target;
    return current + sign(target - current) * max_delta;
}

float smooth_damp(float current, float target, float& velocity, float smooth_time, float dt, float max_speed) {
    smooth_time = std::max(0.0001f, smooth_time);
    const float omega = 2.0f / smooth_time;
    const float x = omega * dt;
    // A rational approximation of exp(-x), the decay over this step.
    const float e = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    const float original_target = target;
    const float max_change = max_speed * smooth_time;
    // Limits speed by pulling the working target closer: from 0 to 10 with max_speed 2 and
    // smooth_time 1, change goes from -10 to -2 and target becomes 2.
    change = std::clamp(change, -max_change, max_change);
    target = current - change;
    const float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * e;
    float output = target + (change + temp) * e;
    // Tested against the unclamped target: a step that passes it lands on it and stops, so no
    // oscillation starts.
    if ((original_target - current > 0.0f) == (output > original_target)) {
        output = original_target;
        velocity = 0.0f;
    }
    return output;
}

Quat quat_identity() { return Quat(1, 0, 0, 0); }

// axis may have any length except zero, which cannot be normalised.
Quat angle_axis(float degrees, const Vec3& axis) { return glm::angleAxis(degrees * kDeg2Rad, glm::normalize(axis)); }

Quat quat_from_euler(const Vec3& degrees) {
    // Applied to a vector: Z first, then X, then Y.
    return angle_axis(degrees.y, kUp) * angle_axis(degrees.x, kRight) * angle_axis(degrees.z, kForward);
}

namespace {
float wrap_degrees(float d) {
    d = std::fmod(d, 360.0f);
    if (d < 0.0f) d += 360.0f;
    // A tiny negative angle plus 360 can round to exactly 360, which must become 0.
    if (d >= 360.0f) d -= 360.0f;
    return d;
}
}  // namespace

Vec3 to_euler(const Quat& q) {
    // Inverse of quat_from_euler: R = Ry * Rx * Rz.
    const Quat n = glm::normalize(q);
    const float x = n.x, y = n.y, z = n.z, w = n.w;
    // Rounding can push the sine just past 1, where asin would give NaN.
    const float sin_x = std::clamp(2.0f * (w * x - y * z), -1.0f, 1.0f);
    float ex, ey, ez;
    // At pitch 90 only Y - Z can be recovered: (90, 50, 20) comes back as (90, 30, 0).
    if (std::fabs(sin_x) > 0.9999995f) {
        // Gimbal lock: Z and Y turn about the same axis; fold Z into Y.
        ex = std::copysign(90.0f, sin_x);
        ey = std::atan2(-2.0f * (x * z - w * y), 1.0f - 2.0f * (y * y + z * z)) * kRad2Deg;
        ez = 0.0f;
    } else {
        ex = std::asin(sin_x) * kRad2Deg;
        ey = std::atan2(2.0f * (x * z + w * y), 1.0f - 2.0f * (x * x + y * y)) * kRad2Deg;
        ez = std::atan2(2.0f * (x * y + w * z), 1.0f - 2.0f * (x * x + z * z)) * kRad2Deg;
    }
    return Vec3(wrap_degrees(ex), wrap_degrees(ey), wrap_degrees(ez));
}

Quat look_rotation(const Vec3& forward, const Vec3& up) {
    if (glm::length(forward) < 1e-6f) return quat_identity();
    const Vec3 f = glm::normalize(forward);
    Vec3 r = glm::cross(up, f);
    // Also reached when up is zero. World up serves as the substitute unless forward is within
    // about 8 degrees of its axis.
    if (glm::length(r) < 1e-6f) {
        // forward parallel to up: any right axis perpendicular to forward
        r = glm::cross(std::fabs(f.y) < 0.99f ? kUp : kRight, f);
    }
    r = glm::normalize(r);
    const Vec3 u = glm::cross(f, r);
    glm::mat3 basis(r, u, f);  // columns: right, up, forward
    return glm::normalize(glm::quat_cast(basis));
}

Quat nlerp(const Quat& a, const Quat& b, float t) {
    t = clamp01(t);
    const float d = glm::dot(a, b);
    // q and -q are the same rotation; flipping b takes the shorter way round.
    const Quat bb = d < 0.0f ? -b : b;
    const Quat r(a.w + (bb.w - a.w) * t, a.x + (bb.x - a.x) * t, a.y + (bb.y - a.y) * t, a.z + (bb.z - a.z) * t);
    return glm::normalize(r);
}

Vec3 rotate(const Quat& q, const Vec3& v) { return q * v; }

float angle_between(const Quat& a, const Quat& b) {
    const float d = std::min(std::fabs(glm::dot(a, b)), 1.0f);
    // The dot product is the cosine of half the angle, hence the doubling. Angles below about 0.16
    // degrees are reported as 0.
    return d > 1.0f - 1e-6f ? 0.0f : std::acos(d) * 2.0f * kRad2Deg;
}

Mat4 trs(const Vec3& position, const Quat& rotation, const Vec3& scale) {
    Mat4 m = glm::mat4_cast(rotation);
    // Scaling the columns applies scale before rotation.
    m[0] *= scale.x;
    m[1] *= scale.y;
    m[2] *= scale.z;
    m[3] = Vec4(position, 1.0f);
    return m;
}

Vec3 transform_point(const Mat4& m, const Vec3& p) { return Vec3(m * Vec4(p, 1.0f)); }

// w = 0 drops the translation; rotation and scale still apply.
Vec3 transform_vector(const Mat4& m, const Vec3& v) { return Vec3(m * Vec4(v, 0.0f)); }

}  // namespace plat
