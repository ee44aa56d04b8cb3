/*
 * Moves the content rectangle by each drag's delta along the allowed axes, and does nothing
 * without a content.
 */
#include "platform/ui/scroll_rect.hpp"

#include "platform/engine/type_registry.hpp"
#include "platform/ui/rect_transform.hpp"

namespace plat {

void ScrollRect::on_drag(PointerEventData& data) {
    RectTransform* content = content_.try_get();
    if (!content) return;
    // Screen pixels into the content's parent space.
    const Transform* parent = content->parent();
    // The direction is only rotated into the parent's space, so the scale is divided out
    // separately: under a parent scaled by 2, a drag of 10 pixels moves the content by 5.
    const Vec3 delta = parent ? parent->inverse_transform_direction(Vec3(data.delta, 0.0f)) / parent->lossy_scale()
                              : Vec3(data.delta, 0.0f);
    Vec2 at = content->anchored_position();
    if (horizontal_) at.x += delta.x;
    if (vertical_) at.y += delta.y;
    content->set_anchored_position(at);
}

void ScrollRect::reflect(TypeBuilder<ScrollRect>& t) {
    t.field("content", &ScrollRect::content_)
        .field("vertical", &ScrollRect::vertical_)
        .field("horizontal", &ScrollRect::horizontal_);
}

}  // namespace plat
