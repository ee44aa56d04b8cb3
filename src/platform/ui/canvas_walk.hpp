#pragma once

#include "platform/base/math_types.hpp"
#include "platform/base/rect.hpp"
#include "platform/engine/scene_object.hpp"
#include "platform/ui/raycast.hpp"
#include "platform/ui/rect_transform.hpp"

// The walk over a canvas's objects that hit testing and drawing share: each object's place in
// the world and its rectangle, worked out from its parent's as the walk goes down.
namespace plat::canvas_walk {

using Frame = CanvasHitList::Frame;

Frame child_frame(const Frame& parent, const Vec3& position, const Quat& rotation, const Vec3& scale);
Mat4 matrix_of(const Frame& frame);
// The screen rectangle a rectangle of the frame's space covers (its bounds when rotated).
Rect screen_bounds(const Frame& frame, const Rect& rect);
// Where the object's parent is, and the parent's rectangle (empty when it is not a rectangle).
Frame parent_frame(const Transform& t);
Rect parent_rect(const Transform& t);

// Depth-first pre-order over the object and its active descendants, calling
// visit(object, frame, rect) for each one with a rectangle; an object scaled flat to nothing
// is left out with all below it.
template <class Visit>
void walk(SceneObject& object, const Frame& parent, const Rect& parent_rect, Visit& visit) {
    const Transform& t = object.transform();
    const RectTransform* rect = as_rect_transform(t);
    const Vec3& s = t.local_scale();
    if (s.x == 0.0f || s.y == 0.0f || s.z == 0.0f) return;
    const Vec3 position = rect ? rect->local_position_in(parent_rect) : t.local_position();
    const Frame frame = child_frame(parent, position, t.local_rotation(), s);
    Rect own{};
    if (rect) {
        const Vec2 size = rect->size_in(Vec2(parent_rect.width, parent_rect.height));
        own = Rect{-rect->pivot().x * size.x, -rect->pivot().y * size.y, size.x, size.y};
        visit(object, frame, own);
    }
    const std::size_t n = t.child_count();
    for (std::size_t i = 0; i < n; ++i) {
        SceneObject& child = t.child(i).owner();
        if (child.active_self()) walk(child, frame, own, visit);
    }
}

}  // namespace plat::canvas_walk
