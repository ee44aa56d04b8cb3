#pragma once

#include <vector>

#include "platform/base/math_types.hpp"
#include "platform/engine/asset.hpp"

namespace plat {

template <class T>
class TypeBuilder;

// amplitude x sin(2 pi frequency (t + seed)); a constant wave ignores the seed, so every
// shake plays it alike.
struct NoiseWave {
    float frequency = 0.0f;  // Hz
    float amplitude = 0.0f;
    bool constant = false;

    static void reflect(TypeBuilder<NoiseWave>& t);
};

// The waves summed on each axis.
struct NoiseChannel {
    std::vector<NoiseWave> x, y, z;

    static void reflect(TypeBuilder<NoiseChannel>& t);
};

struct NoiseSignal {
    Vec3 position{0.0f};
    Vec3 orientation{0.0f};  // Euler degrees
};

// A noise asset: a position channel in world units and an orientation channel in degrees. The
// same time and seed offsets always give the same signal; each axis takes the seed offset of
// its own axis.
class NoiseProfile final : public Asset {
public:
    NoiseChannel position;
    NoiseChannel orientation;

    NoiseSignal signal(float t, const Vec3& seed_offsets) const;

    static void reflect(TypeBuilder<NoiseProfile>& t);
};

}  // namespace plat
