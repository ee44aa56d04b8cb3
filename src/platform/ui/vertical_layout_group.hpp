#pragma once

#include "platform/engine/component.hpp"

namespace plat {

class RectTransform;
template <class T>
class TypeBuilder;

struct LayoutPadding {
    float left = 0.0f, right = 0.0f, top = 0.0f, bottom = 0.0f;

    static void reflect(TypeBuilder<LayoutPadding>& t);
};

// Stacks the active children (rectangles) of its object from the top down: each keeps its own
// height, is anchored to the top left and placed below the one before, spacing apart, inside
// the padding. It rebuilds when enabled, after every frame's updates and on rebuild().
class VerticalLayoutGroup final : public Component {
public:
    float spacing() const noexcept { return spacing_; }
    void set_spacing(float spacing) noexcept { spacing_ = spacing; }
    const LayoutPadding& padding() const noexcept { return padding_; }
    void set_padding(const LayoutPadding& padding) noexcept { padding_ = padding; }

    // Places the children now.
    void rebuild();
    // The height the children need: padding, heights and the spacing between them.
    float preferred_height() const;

    static void reflect(TypeBuilder<VerticalLayoutGroup>& t);

protected:
    void on_enable() override { rebuild(); }
    void late_update() override { rebuild(); }

private:
    float spacing_ = 0.0f;
    LayoutPadding padding_;
};

}  // namespace plat
