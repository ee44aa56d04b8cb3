/*
 * Keeps a capsule's local measures and turns them into a world segment with a radius. Setters
 * validate, store and then signal the change, while reflect binds the fields themselves, so the
 * shape code copes with values no setter has checked.
 */
#include "platform/physics/capsule_collider.hpp"

#include <algorithm>
#include <cmath>

#include "platform/engine/type_registry.hpp"
#include "platform/physics/checks.hpp"
#include "platform/physics/transform_frame.hpp"

namespace plat {

void CapsuleCollider::set_center(const Vec3& center) {
    physics_checks::finite(center, "center");
    center_ = center;
    shape_changed();
}

void CapsuleCollider::set_radius(float radius) {
    physics_checks::non_negative(radius, "radius");
    radius_ = radius;
    shape_changed();
}

void CapsuleCollider::set_height(float height) {
    physics_checks::non_negative(height, "height");
    height_ = height;
    shape_changed();
}

void CapsuleCollider::set_direction(int axis) {
    if (axis < 0 || axis > 2)
        throw ArgumentOutOfRangeException("axis", "A capsule's direction is 0 (x), 1 (y) or 2 (z).");
    direction_ = axis;
    shape_changed();
}

WorldShape CapsuleCollider::compute_world_shape() const {
    const TransformFrame f = TransformFrame::of(transform());
    const int dir = std::clamp(direction_, 0, 2);
    // The two other axes, wrapping round: for direction 1 these are 2 and 0.
    const float across = std::max(f.scale[(dir + 1) % 3], f.scale[(dir + 2) % 3]);
    const float radius = std::abs(radius_) * across;
    // Half the distance between the cap centres. Height 2 and radius 0.5 at scale 1 give 0.5; with
    // the x scale at 2 the radius becomes 1 and this 0, which leaves a sphere.
    const float half = std::max(0.0f, std::abs(height_) * f.scale[dir] * 0.5f - radius);
    const Vec3 c = f.point(center_);
    const Vec3 along = f.axes[static_cast<std::size_t>(dir)] * half;
    return WorldShape::capsule(c - along, c + along, radius);
}

void CapsuleCollider::reflect(TypeBuilder<CapsuleCollider>& t) {
    t.field("center", &CapsuleCollider::center_)
        .field("radius", &CapsuleCollider::radius_)
        .field("height", &CapsuleCollider::height_)
        .field("direction", &CapsuleCollider::direction_);
}

}  // namespace plat
