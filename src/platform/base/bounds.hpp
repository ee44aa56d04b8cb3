/*
 * Provides an axis-aligned box kept as centre and half extents, with corners and size derived on
 * demand. Overlap tests compare centre distances with extents, and growing to include something
 * goes through the corners.
 */
#pragma once

#include <glm/common.hpp>

#include "platform/base/math_types.hpp"

namespace plat {

// An axis-aligned box: a centre and half extents (never negative).
struct Bounds {
    Vec3 center{0.0f};
    Vec3 extents{0.0f};

    Bounds() = default;
    // Takes the full size, not half: a size of (4, -2, 6) gives extents (2, 1, 3).
    Bounds(const Vec3& c, const Vec3& size) : center(c), extents(glm::abs(size) * 0.5f) {}
    static Bounds from_min_max(const Vec3& min, const Vec3& max) { return Bounds((min + max) * 0.5f, max - min); }

    Vec3 min() const { return center - extents; }
    Vec3 max() const { return center + extents; }
    Vec3 size() const { return extents * 2.0f; }

    // Touching counts.
    bool intersects(const Bounds& o) const {
        // On each axis the boxes meet when their centres are no further apart than the sum of
        // their half extents.
        const Vec3 d = glm::abs(center - o.center);
        const Vec3 reach = extents + o.extents;
        return d.x <= reach.x && d.y <= reach.y && d.z <= reach.z;
    }
    bool contains(const Vec3& p) const {
        const Vec3 d = glm::abs(p - center);
        return d.x <= extents.x && d.y <= extents.y && d.z <= extents.z;
    }
    // The present box always counts, even a default one: adding (4, 0, 0) to that gives centre x 2
    // and extent x 2.
    void encapsulate(const Vec3& p) { *this = from_min_max(glm::min(min(), p), glm::max(max(), p)); }
    void encapsulate(const Bounds& b) { *this = from_min_max(glm::min(min(), b.min()), glm::max(max(), b.max())); }
    // The amount is added to the full size, half on each side.
    void expand(float amount) { extents += Vec3(amount * 0.5f); }

    friend bool operator==(const Bounds&, const Bounds&) = default;
};

}  // namespace plat
