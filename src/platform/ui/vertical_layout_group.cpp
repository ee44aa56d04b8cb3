/*
 * Stacks child rectangles by rewriting their anchors, sizes and positions, and adds up the height
 * they need. Both methods go through one child filter, so they count the same children.
 */
#include "platform/ui/vertical_layout_group.hpp"

#include "platform/engine/type_registry.hpp"
#include "platform/ui/rect_transform.hpp"

namespace plat {

namespace {

template <class Fn>
void each_active_rect_child(const Transform& parent, Fn&& fn) {
    for (std::size_t i = 0; i < parent.child_count(); ++i) {
        Transform& child = parent.child(i);
        // active_self ignores the parents' state, so children are laid out even while an ancestor
        // is inactive.
        if (RectTransform* rect = as_rect_transform(child); rect && child.owner().active_self()) fn(*rect);
    }
}

}  // namespace

void VerticalLayoutGroup::rebuild() {
    float y = padding_.top;
    each_active_rect_child(transform(), [&](RectTransform& child) {
        // Read before the anchors move: a stretched child's size depends on them. With both
        // anchors at one point, size_delta is the size itself.
        const Rect r = child.rect();
        const Vec2 pivot = child.pivot();
        if (child.anchor_min() != Vec2(0.0f, 1.0f)) child.set_anchor_min(Vec2(0.0f, 1.0f));
        if (child.anchor_max() != Vec2(0.0f, 1.0f)) child.set_anchor_max(Vec2(0.0f, 1.0f));
        if (child.size_delta() != Vec2(r.width, r.height)) child.set_size_delta(Vec2(r.width, r.height));
        // Padding left 10 and top 5, child 100 by 40, pivot (0.5, 0.5): x = 10 + 50 = 60, y = -(5
        // + 20) = -25.
        const Vec2 at(padding_.left + r.width * pivot.x, -(y + r.height * (1.0f - pivot.y)));
        if (child.anchored_position() != at) child.set_anchored_position(at);
        y += r.height + spacing_;
    });
}

float VerticalLayoutGroup::preferred_height() const {
    float height = padding_.top + padding_.bottom;
    int count = 0;
    each_active_rect_child(transform(), [&](RectTransform& child) {
        height += child.rect().height;
        ++count;
    });
    // Three children have two gaps; one child or none has no gap.
    if (count > 1) height += spacing_ * static_cast<float>(count - 1);
    return height;
}

void LayoutPadding::reflect(TypeBuilder<LayoutPadding>& t) {
    t.field("left", &LayoutPadding::left)
        .field("right", &LayoutPadding::right)
        .field("top", &LayoutPadding::top)
        .field("bottom", &LayoutPadding::bottom);
}

void VerticalLayoutGroup::reflect(TypeBuilder<VerticalLayoutGroup>& t) {
    t.field("spacing", &VerticalLayoutGroup::spacing_).field("padding", &VerticalLayoutGroup::padding_);
}

}  // namespace plat
