#include "platform/base/random.hpp"

#include <cmath>

namespace plat {

void GlobalRandom::seed(std::uint32_t seed) {
    // Spreads one word over the four; never leaves the state all zero.
    x_ = seed;
    y_ = x_ * 1812433253u + 1u;
    z_ = y_ * 1812433253u + 1u;
    w_ = z_ * 1812433253u + 1u;
}

std::uint32_t GlobalRandom::next_uint() {
    const std::uint32_t t = x_ ^ (x_ << 11);
    x_ = y_;
    y_ = z_;
    z_ = w_;
    w_ = w_ ^ (w_ >> 19) ^ t ^ (t >> 8);
    return w_;
}

float GlobalRandom::value() {
    // 23 bits map exactly onto floats in [0, 1], with 1 reachable.
    return static_cast<float>(next_uint() & 0x7FFFFFu) / 8388607.0f;
}

float GlobalRandom::range(float a, float b) { return a + (b - a) * value(); }

int GlobalRandom::range(int a, int b) {
    if (b <= a) return a;
    const std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(b) - a);
    return static_cast<int>(a + static_cast<std::int64_t>(next_uint() % span));
}

Vec3 GlobalRandom::unit_vector() {
    // Uniform height and angle give a uniform point on the sphere (Archimedes).
    const float z = range(-1.0f, 1.0f);
    const float angle = range(0.0f, 6.28318530717958647692f);
    const float r = std::sqrt(std::fmax(0.0f, 1.0f - z * z));
    return Vec3(r * std::cos(angle), r * std::sin(angle), z);
}

}  // namespace plat
