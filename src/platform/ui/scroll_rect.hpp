#pragma once

#include "platform/engine/component.hpp"
#include "platform/ui/pointer_events.hpp"

namespace plat {

class RectTransform;
template <class T>
class TypeBuilder;

// A view onto a content rectangle that a drag moves along the allowed axes (vertical by
// default): the content's anchored position follows the pointer.
class ScrollRect final : public Component, public IDragHandler {
public:
    RectTransform* content() const noexcept { return content_.try_get(); }
    void set_content(RectTransform* content) { content_ = Handle<RectTransform>(content); }
    bool vertical() const noexcept { return vertical_; }
    void set_vertical(bool on) noexcept { vertical_ = on; }
    bool horizontal() const noexcept { return horizontal_; }
    void set_horizontal(bool on) noexcept { horizontal_ = on; }

    void on_drag(PointerEventData& data) override;

    static void reflect(TypeBuilder<ScrollRect>& t);

private:
    Handle<RectTransform> content_;
    bool vertical_ = true;
    bool horizontal_ = false;
};

}  // namespace plat
