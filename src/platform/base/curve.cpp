/*
 * Stores keyframes in time order and evaluates the curve between them as cubic Hermite segments.
 * Both ways of adding keys keep the order, which the binary searches in add_key and evaluate
 * depend on. Evaluation settles empty, out-of-range and looping input first, so the interpolation
 * only sees a time between two neighbouring keys.
 */
#include "platform/base/curve.hpp"

#include <algorithm>
#include <cmath>

namespace plat {

namespace {
bool earlier(const Keyframe& a, const Keyframe& b) { return a.time < b.time; }
}  // namespace

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) { set_keys(std::move(keys)); }

void AnimationCurve::set_keys(std::vector<Keyframe> keys) {
    // A stable sort keeps keys of equal time in the order given, which decides the value on either
    // side of a jump.
    std::stable_sort(keys.begin(), keys.end(), earlier);
    keys_ = std::move(keys);
}

int AnimationCurve::add_key(const Keyframe& key) {
    // Finds the first key not earlier than the new one, which is both the insertion point and the
    // only place a key of equal time needs checking.
    const auto at = std::lower_bound(keys_.begin(), keys_.end(), key, earlier);
    if (at != keys_.end() && at->time == key.time) return -1;
    const auto index = at - keys_.begin();
    keys_.insert(at, key);
    return static_cast<int>(index);
}

float AnimationCurve::evaluate(float t) const {
    if (keys_.empty()) return 0.0f;
    // NaN fails every comparison below, so it has to leave before the key search.
    if (std::isnan(t)) return t;
    if (t <= keys_.front().time) return keys_.front().value;
    if (t >= keys_.back().time) {
        const float range = keys_.back().time - keys_.front().time;
        // The range test covers a single key or keys at one time, where fmod would divide by zero.
        // A time exactly on the last key gives that key's value and does not wrap.
        if (post_wrap_ != CurveWrap::Loop || t == keys_.back().time || !(range > 0.0f) || !std::isfinite(t))
            return keys_.back().value;
        // With keys from 1 to 3, t = 6 becomes 1 + fmod(5, 2) = 2.
        t = keys_.front().time + std::fmod(t - keys_.front().time, range);
        // Wrapping can land on an end, as t = 5 does here with 1 + fmod(4, 2) = 1, or reach one by
        // rounding; the search needs t strictly inside.
        if (t <= keys_.front().time) return keys_.front().value;
        if (t >= keys_.back().time) return keys_.back().value;
    }

    // First key after t; t lies in [k0.time, k1.time).
    const auto next =
        std::upper_bound(keys_.begin(), keys_.end(), t, [](float time, const Keyframe& k) { return time < k.time; });
    const Keyframe& k0 = *(next - 1);
    const Keyframe& k1 = *next;
    const float span = k1.time - k0.time;
    if (!(span > 0.0f)) return k1.value;
    // Either tangent being infinite is enough to make the step; multiplying it into the sum would
    // give infinity or NaN.
    if (!std::isfinite(k0.out_tangent) || !std::isfinite(k1.in_tangent)) return k0.value;

    // Position within the segment, from 0 at k0 to 1 at k1.
    const float s = (t - k0.time) / span;
    const float s2 = s * s;
    const float s3 = s2 * s;
    const float h00 = 2.0f * s3 - 3.0f * s2 + 1.0f;
    const float h10 = s3 - 2.0f * s2 + s;
    const float h01 = -2.0f * s3 + 3.0f * s2;
    const float h11 = s3 - s2;
    // Tangents are slopes per unit of time while s runs from 0 to 1, hence the factor span.
    return h00 * k0.value + h10 * span * k0.out_tangent + h01 * k1.value + h11 * span * k1.in_tangent;
}

AnimationCurve AnimationCurve::linear(float t0, float v0, float t1, float v1) {
    // From (0, 1) to (2, 5) the slope is 2; equal times get 0 to avoid dividing by zero.
    const float slope = t1 != t0 ? (v1 - v0) / (t1 - t0) : 0.0f;
    return AnimationCurve({{t0, v0, slope, slope}, {t1, v1, slope, slope}});
}

AnimationCurve AnimationCurve::constant(float t0, float t1, float value) {
    return AnimationCurve({{t0, value, 0.0f, 0.0f}, {t1, value, 0.0f, 0.0f}});
}

AnimationCurve AnimationCurve::ease_in_out(float t0, float v0, float t1, float v1) {
    return AnimationCurve({{t0, v0, 0.0f, 0.0f}, {t1, v1, 0.0f, 0.0f}});
}

}  // namespace plat
