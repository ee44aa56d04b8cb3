#pragma once

#include <array>

#include "platform/base/bounds.hpp"
#include "platform/base/math_types.hpp"

namespace plat {

enum class ShapeKind { Box, Sphere, Capsule };

// A collider's shape in world space. Boxes are oriented (unit axes, half extents along them);
// spheres and capsules are a core segment (a == b for a sphere) swept by a radius.
struct WorldShape {
    ShapeKind kind = ShapeKind::Box;
    Vec3 center{0.0f};
    std::array<Vec3, 3> axes{Vec3(1, 0, 0), Vec3(0, 1, 0), Vec3(0, 0, 1)};
    Vec3 half{0.0f};
    Vec3 a{0.0f}, b{0.0f};
    float radius = 0.0f;
    Bounds bounds;

    static WorldShape box(const Vec3& center, const std::array<Vec3, 3>& axes, const Vec3& half);
    static WorldShape sphere(const Vec3& center, float radius);
    static WorldShape capsule(const Vec3& a, const Vec3& b, float radius);

    bool is_round() const noexcept { return kind != ShapeKind::Box; }
};

}  // namespace plat
