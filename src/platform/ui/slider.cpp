/*
 * Keeps a value within a range and sets it from the pointer's place along the slider's rectangle.
 * A press and a drag take the same path through set_from_pointer to set_value, which clamps and
 * notifies.
 */
#include "platform/ui/slider.hpp"

#include <algorithm>
#include <optional>

#include "platform/base/math.hpp"
#include "platform/engine/type_registry.hpp"
#include "platform/ui/rect_transform.hpp"

namespace plat {

// Orders the ends first, because std::clamp needs lo <= hi and the minimum may be above the
// maximum.
float Slider::clamped(float v) const noexcept {
    const float lo = std::min(min_, max_), hi = std::max(min_, max_);
    return std::clamp(v, lo, hi);
}

void Slider::set_min_value(float v) {
    min_ = v;
    value_ = clamped(value_);
}

void Slider::set_max_value(float v) {
    max_ = v;
    value_ = clamped(value_);
}

void Slider::set_value(float v) {
    const float next = clamped(v);
    // Compared after clamping: asking for 3 when the value already sits at a maximum of 1 raises
    // nothing.
    if (next == value_) return;
    value_ = next;
    on_value_changed_.invoke(next);
}

void Slider::set_without_notify(float v) noexcept { value_ = clamped(v); }

float Slider::normalized_value() const noexcept { return max_ == min_ ? 0.0f : (value_ - min_) / (max_ - min_); }

void Slider::set_from_pointer(const PointerEventData& data) {
    if (!is_interactable()) return;
    const RectTransform* rect = as_rect_transform(transform());
    if (!rect) return;
    const std::optional<Vec2> local = rect->screen_to_local(data.position);
    if (!local) return;
    const Rect r = rect->rect();
    // r.x is the left edge: at x -50 and width 200, local x 0 gives 0.25, or 2.5 in a range of 0
    // to 10.
    const float t = r.width > 0.0f ? clamp01((local->x - r.x) / r.width) : 0.0f;
    set_value(min_ + (max_ - min_) * t);
}

void Slider::on_pointer_down(PointerEventData& data) { set_from_pointer(data); }
void Slider::on_drag(PointerEventData& data) { set_from_pointer(data); }

void Slider::reflect(TypeBuilder<Slider>& t) {
    t.field("minValue", &Slider::min_)
        .field("maxValue", &Slider::max_)
        .field("value", &Slider::value_)
        .field("onValueChanged", &Slider::on_value_changed_);
}

}  // namespace plat
