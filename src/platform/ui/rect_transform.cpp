/*
 * Turns anchors, pivot, size delta and anchored position into a rectangle and a local position,
 * and back again when a position, size or corner is set. Nothing derived is kept: rect() asks the
 * parent for its rectangle, which asks its own parent, up to the first transform that is not a
 * rectangle. Screen points come in through screen_to_local, which meets the line of sight with the
 * rectangle's plane.
 */
#include "platform/ui/rect_transform.hpp"

#include <cmath>
#include <memory>

#include "platform/engine/type_registry.hpp"
#include "platform/render/camera.hpp"

namespace plat {

// as_rect_transform recognizes a rectangle by derives_local_position() and casts on the strength
// of it.
RectTransform::RectTransform() { derive_local_position(); }

TransformFactory RectTransform::factory() {
    return [] { return std::unique_ptr<Transform>(std::make_unique<RectTransform>()); };
}

void RectTransform::set_anchor_min(const Vec2& v) {
    anchor_min_ = v;
    touch();
}

void RectTransform::set_anchor_max(const Vec2& v) {
    anchor_max_ = v;
    touch();
}

void RectTransform::set_pivot(const Vec2& v) {
    pivot_ = v;
    touch();
}

void RectTransform::set_size_delta(const Vec2& v) {
    size_delta_ = v;
    touch();
}

void RectTransform::set_anchored_position(const Vec2& v) {
    anchored_position_ = v;
    touch();
}

void RectTransform::set_offset_min(const Vec2& v) {
    const Vec2 offset = v - offset_min();
    size_delta_ -= offset;
    anchored_position_ += offset * (Vec2(1.0f) - pivot_);
    touch();
}

void RectTransform::set_offset_max(const Vec2& v) {
    const Vec2 offset = v - offset_max();
    size_delta_ += offset;
    anchored_position_ += offset * pivot_;
    touch();
}

// Takes the anchors' share out of the wanted size: 300 in a parent 400 wide with anchors 0 and 1
// stores -100. The result holds for the parent's present size; with spread anchors a later change
// of the parent changes it.
void RectTransform::set_size(const Vec2& size) {
    const Rect parent = parent_rect();
    set_size_delta(size - Vec2(parent.width, parent.height) * (anchor_max_ - anchor_min_));
}

Vec2 RectTransform::size_in(const Vec2& parent_size) const {
    return parent_size * (anchor_max_ - anchor_min_) + size_delta_;
}

// In a parent from x -200 with width 400, anchors 0.25 and 0.75 and pivot 0.5 put the reference at
// 0, so an anchored x of 10 gives 10.
Vec3 RectTransform::local_position_in(const Rect& parent) const {
    const Vec2 reference = Vec2(parent.x, parent.y) +
                           Vec2(parent.width, parent.height) * (anchor_min_ + (anchor_max_ - anchor_min_) * pivot_);
    const Vec2 xy = reference + anchored_position_;
    return Vec3(xy.x, xy.y, stored_local_position().z);
}

Rect RectTransform::parent_rect() const {
    const Transform* p = parent();
    const RectTransform* rect = p ? as_rect_transform(*p) : nullptr;
    return rect ? rect->rect() : Rect{};
}

Rect RectTransform::rect() const {
    const Rect parent = parent_rect();
    const Vec2 size = size_in(Vec2(parent.width, parent.height));
    // The pivot is the origin, so a width of 100 with pivot 0.5 starts at x -50.
    return Rect{-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
}

std::array<Vec3, 4> RectTransform::world_corners() const {
    const Rect r = rect();
    const Mat4 m = local_to_world();
    return {plat::transform_point(m, Vec3(r.x_min(), r.y_min(), 0.0f)),
            plat::transform_point(m, Vec3(r.x_min(), r.y_max(), 0.0f)),
            plat::transform_point(m, Vec3(r.x_max(), r.y_max(), 0.0f)),
            plat::transform_point(m, Vec3(r.x_max(), r.y_min(), 0.0f))};
}

std::optional<Vec2> RectTransform::screen_to_local(const Vec2& screen, const Camera* camera) const {
    // The line of sight in world space: straight into the screen for an overlay canvas.
    Vec3 origin(screen.x, screen.y, 0.0f);
    Vec3 direction(0.0f, 0.0f, 1.0f);
    if (camera) {
        origin = camera->transform().position();
        direction = camera->screen_to_world_point(Vec3(screen.x, screen.y, 1.0f)) - origin;
    }
    const Mat4 to_local = world_to_local();
    const Vec3 o = plat::transform_point(to_local, origin);
    const Vec3 d = plat::transform_vector(to_local, direction);
    if (std::fabs(d.z) < 1e-12f) {
        // The line lies in the plane itself, so its starting point serves as the answer.
        if (std::fabs(o.z) < 1e-6f) return Vec2(o.x, o.y);
        return std::nullopt;
    }
    const float t = -o.z / d.z;
    // The plane is met behind the camera. An overlay's line starts at z 0 and may meet the plane
    // on either side of it.
    if (camera && t < 0.0f) return std::nullopt;
    return Vec2(o.x + d.x * t, o.y + d.y * t);
}

bool RectTransform::contains_screen_point(const Vec2& screen, const Camera* camera) const {
    const std::optional<Vec2> local = screen_to_local(screen, camera);
    return local && rect().contains(*local);
}

Vec3 RectTransform::derived_local_position() const { return local_position_in(parent_rect()); }

void RectTransform::assign_local_position(const Vec3& p) {
    // The local position for an anchored position of zero; what is left of p beyond it is the new
    // anchored position.
    const Vec3 at_zero = local_position_in(parent_rect()) - Vec3(anchored_position_, 0.0f);
    anchored_position_ = Vec2(p.x - at_zero.x, p.y - at_zero.y);
    // Only z is read back from the stored position, so x and y are stored as zero.
    store_local_position(Vec3(0.0f, 0.0f, p.z));
}

void RectTransform::reflect(TypeBuilder<RectTransform>& t) {
    t.field("anchorMin", &RectTransform::anchor_min_)
        .field("anchorMax", &RectTransform::anchor_max_)
        .field("pivot", &RectTransform::pivot_)
        .field("sizeDelta", &RectTransform::size_delta_)
        .field("anchoredPosition", &RectTransform::anchored_position_);
}

}  // namespace plat
