/*
 * Builds world-space shapes and stores with each the bounding box that encloses it. The factories
 * turn negative sizes into valid ones before they compute the bounds. The bounds are computed
 * once, so code that changes a shape's members afterwards must renew them.
 */
#include "platform/physics/world_shape.hpp"

#include <algorithm>

#include <glm/common.hpp>

namespace plat {

namespace {

// Along each world axis the box reaches the sum of its half extents times the absolute axis
// components: half (1, 1, 1) turned 45 degrees about z reaches 0.707 + 0.707 = 1.414 in x.
Bounds bounds_of_box(const Vec3& center, const std::array<Vec3, 3>& axes, const Vec3& half) {
    const Vec3 reach = glm::abs(axes[0]) * half.x + glm::abs(axes[1]) * half.y + glm::abs(axes[2]) * half.z;
    return Bounds(center, reach * 2.0f);
}

Bounds bounds_of_round(const Vec3& a, const Vec3& b, float radius) {
    const Vec3 r(radius);
    return Bounds::from_min_max(glm::min(a, b) - r, glm::max(a, b) + r);
}

}  // namespace

WorldShape WorldShape::box(const Vec3& center, const std::array<Vec3, 3>& axes, const Vec3& half) {
    WorldShape s;
    s.kind = ShapeKind::Box;
    s.center = center;
    s.axes = axes;
    s.half = glm::abs(half);
    s.a = s.b = center;
    s.bounds = bounds_of_box(center, axes, s.half);
    return s;
}

WorldShape WorldShape::sphere(const Vec3& center, float radius) {
    WorldShape s;
    s.kind = ShapeKind::Sphere;
    s.center = s.a = s.b = center;
    s.radius = std::max(radius, 0.0f);
    s.bounds = bounds_of_round(center, center, s.radius);
    return s;
}

WorldShape WorldShape::capsule(const Vec3& a, const Vec3& b, float radius) {
    WorldShape s;
    s.kind = ShapeKind::Capsule;
    s.center = (a + b) * 0.5f;
    s.a = a;
    s.b = b;
    s.radius = std::max(radius, 0.0f);
    s.bounds = bounds_of_round(a, b, s.radius);
    return s;
}

}  // namespace plat
