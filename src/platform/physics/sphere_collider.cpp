/*
 * Stores a local center and radius, reports edits through shape_changed(), and turns them into a
 * world sphere on demand.
 */
#include "platform/physics/sphere_collider.hpp"

#include <algorithm>
#include <cmath>

#include "platform/engine/type_registry.hpp"
#include "platform/physics/checks.hpp"
#include "platform/physics/transform_frame.hpp"

namespace plat {

void SphereCollider::set_center(const Vec3& center) {
    physics_checks::finite(center, "center");
    center_ = center;
    shape_changed();
}

void SphereCollider::set_radius(float radius) {
    physics_checks::non_negative(radius, "radius");
    radius_ = radius;
    shape_changed();
}

WorldShape SphereCollider::compute_world_shape() const {
    const TransformFrame f = TransformFrame::of(transform());
    // A sphere cannot be stretched per axis, so the largest scale is used: radius 0.5 under scale
    // (1, 3, 2) gives 1.5.
    const float scale = std::max({f.scale.x, f.scale.y, f.scale.z});
    return WorldShape::sphere(f.point(center_), std::abs(radius_) * scale);
}

void SphereCollider::reflect(TypeBuilder<SphereCollider>& t) {
    t.field("center", &SphereCollider::center_).field("radius", &SphereCollider::radius_);
}

}  // namespace plat
