/*
 * Turns authored sine waves into a position and an orientation offset, keeping no state between
 * calls, so the result depends only on the waves, the time and the seeds.
 */
#include "platform/camrig/noise_profile.hpp"

#include <cmath>

#include "platform/engine/type_registry.hpp"

namespace plat {

namespace {

constexpr float kTwoPi = 6.28318530717958647692f;

// The seed shifts time, not phase, so a seed of 1 moves a 0.5 Hz wave by half a cycle and a 2 Hz
// wave by two whole ones. An axis without waves gives 0.
float sum(const std::vector<NoiseWave>& waves, float t, float seed) {
    float v = 0.0f;
    for (const NoiseWave& w : waves)
        v += w.amplitude * std::sin(kTwoPi * w.frequency * (t + (w.constant ? 0.0f : seed)));
    return v;
}

Vec3 sample(const NoiseChannel& c, float t, const Vec3& seed) {
    return Vec3(sum(c.x, t, seed.x), sum(c.y, t, seed.y), sum(c.z, t, seed.z));
}

}  // namespace

NoiseSignal NoiseProfile::signal(float t, const Vec3& seed_offsets) const {
    return NoiseSignal{sample(position, t, seed_offsets), sample(orientation, t, seed_offsets)};
}

void NoiseWave::reflect(TypeBuilder<NoiseWave>& t) {
    t.field("frequency", &NoiseWave::frequency)
        .field("amplitude", &NoiseWave::amplitude)
        .field("constant", &NoiseWave::constant);
}

void NoiseChannel::reflect(TypeBuilder<NoiseChannel>& t) {
    t.field("x", &NoiseChannel::x).field("y", &NoiseChannel::y).field("z", &NoiseChannel::z);
}

void NoiseProfile::reflect(TypeBuilder<NoiseProfile>& t) {
    t.field("position", &NoiseProfile::position).field("orientation", &NoiseProfile::orientation);
}

}  // namespace plat
