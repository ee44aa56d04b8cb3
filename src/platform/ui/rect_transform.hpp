#pragma once

#include <array>
#include <optional>

#include "platform/base/math_types.hpp"
#include "platform/base/rect.hpp"
#include "platform/engine/transform.hpp"

namespace plat {

class Camera;
template <class T>
class TypeBuilder;

// A transform that places its object as a rectangle inside its parent's rectangle: the anchors
// are fractions of the parent's rectangle, the pivot a fraction of its own, and the anchored
// position the pivot's offset from the anchor reference point (the point of the anchor
// rectangle at the pivot's fraction). The size is the anchor rectangle's plus size_delta.
//
// The local position's x and y follow from these and the parent's rectangle whenever they are
// read (a parent that is not a rectangle counts as an empty one at its origin); z is stored.
// Writing a local or world position moves the anchored position. Under an overlay canvas world
// units are screen pixels.
class RectTransform final : public Transform {
public:
    RectTransform();

    // For Engine::create_object and SceneObject::create_child: an object with a rectangle.
    static TransformFactory factory();

    const Vec2& anchor_min() const noexcept { return anchor_min_; }
    void set_anchor_min(const Vec2& v);
    const Vec2& anchor_max() const noexcept { return anchor_max_; }
    void set_anchor_max(const Vec2& v);
    const Vec2& pivot() const noexcept { return pivot_; }
    void set_pivot(const Vec2& v);
    const Vec2& size_delta() const noexcept { return size_delta_; }
    void set_size_delta(const Vec2& v);
    const Vec2& anchored_position() const noexcept { return anchored_position_; }
    void set_anchored_position(const Vec2& v);
    // The lower left and upper right corners relative to the anchors' corners.
    Vec2 offset_min() const { return anchored_position_ - size_delta_ * pivot_; }
    void set_offset_min(const Vec2& v);
    Vec2 offset_max() const { return anchored_position_ + size_delta_ * (Vec2(1.0f) - pivot_); }
    void set_offset_max(const Vec2& v);
    // Sets the size along both axes, keeping the pivot where it is.
    void set_size(const Vec2& size);

    // In its own local space: the pivot is the origin.
    Rect rect() const;
    // Bottom left, top left, top right, bottom right, in world space.
    std::array<Vec3, 4> world_corners() const;

    // Where a screen point (pixels) meets the rectangle's plane, in its local space. The camera
    // is null for an overlay canvas; with a camera the point is seen through it. Empty when the
    // line of sight runs parallel to the plane.
    std::optional<Vec2> screen_to_local(const Vec2& screen, const Camera* camera = nullptr) const;
    bool contains_screen_point(const Vec2& screen, const Camera* camera = nullptr) const;

    // The layout rule, for walks that carry the parent's rectangle along: the size and the
    // local position in a parent rectangle.
    Vec2 size_in(const Vec2& parent_size) const;
    Vec3 local_position_in(const Rect& parent_rect) const;

    static void reflect(TypeBuilder<RectTransform>& t);

protected:
    Vec3 derived_local_position() const override;
    void assign_local_position(const Vec3& p) override;

private:
    Rect parent_rect() const;

    Vec2 anchor_min_{0.5f};
    Vec2 anchor_max_{0.5f};
    Vec2 pivot_{0.5f};
    Vec2 size_delta_{100.0f};
    Vec2 anchored_position_{0.0f};
};

// The rectangle of a transform, or null for a plain one. RectTransform is the one transform
// that derives its local position, so this needs no type look-up (hit testing walks every
// object of a canvas).
inline RectTransform* as_rect_transform(Transform& t) noexcept {
    return t.derives_local_position() ? static_cast<RectTransform*>(&t) : nullptr;
}
inline const RectTransform* as_rect_transform(const Transform& t) noexcept {
    return t.derives_local_position() ? static_cast<const RectTransform*>(&t) : nullptr;
}

}  // namespace plat
