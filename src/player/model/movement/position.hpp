#pragma once

#include "platform/base/math_types.hpp"

namespace zarn::tubeway2 {

// World position of the character after the last fixed step.
struct Position {
    float X = 0.0f;
    float Y = 0.0f;
    float Z = 0.0f;

    static Position From(const plat::Vec3& v) { return {v.x, v.y, v.z}; }
    plat::Vec3 ToVector() const { return {X, Y, Z}; }
};

}  // namespace zarn::tubeway2
