/*
 * Keeps a box's local centre and size and derives its world shape from the object's transform;
 * each setter checks its input before storing it, then signals the change.
 */
#include "platform/physics/box_collider.hpp"

#include <glm/common.hpp>

#include "platform/engine/type_registry.hpp"
#include "platform/physics/checks.hpp"
#include "platform/physics/transform_frame.hpp"

namespace plat {

void BoxCollider::set_center(const Vec3& center) {
    physics_checks::finite(center, "center");
    center_ = center;
    shape_changed();
}

void BoxCollider::set_size(const Vec3& size) {
    physics_checks::finite(size, "size");
    size_ = size;
    shape_changed();
}

WorldShape BoxCollider::compute_world_shape() const {
    const TransformFrame f = TransformFrame::of(transform());
    // The box takes half extents: size (2, -4, 6) at scale 1 gives (1, 2, 3).
    return WorldShape::box(f.point(center_), f.axes, glm::abs(size_) * 0.5f * f.scale);
}

void BoxCollider::reflect(TypeBuilder<BoxCollider>& t) {
    t.field("center", &BoxCollider::center_).field("size", &BoxCollider::size_);
}

}  // namespace plat
