#pragma once

#include <vector>

namespace plat {

struct Keyframe {
    float time = 0.0f;
    float value = 0.0f;
    float in_tangent = 0.0f;
    float out_tangent = 0.0f;

    friend bool operator==(const Keyframe&, const Keyframe&) = default;
};

// What a curve gives after its last key.
enum class CurveWrap {
    Clamp,  // the last key's value
    Loop,   // the keys again from the first, every key-range length
};

// An authored curve: cubic Hermite between keys, with each tangent scaled by the span of its
// segment; the first key's value holds before the key range, and the last key's after it unless
// the curve loops. An infinite tangent makes its segment a step (the earlier key's value up to
// the later key).
class AnimationCurve {
public:
    AnimationCurve() = default;
    // Sorted by time; keys of equal time keep their order.
    explicit AnimationCurve(std::vector<Keyframe> keys);

    // No keys: 0. One key, or keys that all share one time: the last key's value, looping or
    // not. NaN gives NaN; a looping curve gives its last key's value at infinity.
    float evaluate(float t) const;

    CurveWrap post_wrap() const noexcept { return post_wrap_; }
    void set_post_wrap(CurveWrap wrap) noexcept { post_wrap_ = wrap; }

    const std::vector<Keyframe>& keys() const noexcept { return keys_; }
    std::size_t length() const noexcept { return keys_.size(); }
    void set_keys(std::vector<Keyframe> keys);
    // Inserts in time order and returns the index; -1 (nothing added) when a key has that time.
    int add_key(const Keyframe& key);

    static AnimationCurve linear(float t0, float v0, float t1, float v1);
    static AnimationCurve constant(float t0, float t1, float value);
    // Flat tangents at both ends.
    static AnimationCurve ease_in_out(float t0, float v0, float t1, float v1);

    friend bool operator==(const AnimationCurve&, const AnimationCurve&) = default;

private:
    std::vector<Keyframe> keys_;
    CurveWrap post_wrap_ = CurveWrap::Clamp;
};

}  // namespace plat
