#pragma once

#include <cstdint>

#include "platform/base/math_types.hpp"

namespace plat {

// The engine's global random source: xorshift128, seeded like the engine seeds its own state,
// so one seed gives the same draws on every run and device. Main thread only.
class GlobalRandom {
public:
    explicit GlobalRandom(std::uint32_t seed = 1) { this->seed(seed); }

    void seed(std::uint32_t seed);

    std::uint32_t next_uint();
    // In [0, 1], both ends included.
    float value();
    // In [a, b], both ends included (a > b gives a value in [b, a]).
    float range(float a, float b);
    // In [a, b); b <= a returns a.
    int range(int a, int b);
    // Uniform on the unit sphere.
    Vec3 unit_vector();

private:
    std::uint32_t x_ = 0, y_ = 0, z_ = 0, w_ = 0;
};

}  // namespace plat
