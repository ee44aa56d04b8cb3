#pragma once

#include "platform/base/math_types.hpp"

namespace zarn::tubeway2 {

// The velocity the next move uses: x, y, z.
struct Velocity {
    float Horizontal = 0.0f;
    float Vertical = 0.0f;
    float Forward = 0.0f;

    static Velocity From(const plat::Vec3& v) { return {v.x, v.y, v.z}; }
    plat::Vec3 ToVector() const { return {Horizontal, Vertical, Forward}; }
};

}  // namespace zarn::tubeway2
