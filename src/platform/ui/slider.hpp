#pragma once

#include "platform/engine/event.hpp"
#include "platform/ui/selectable.hpp"

namespace plat {

// A bar between min and max, filled from the left. The value is kept inside [min, max]; a new
// value raises on_value_changed, set_without_notify does not. While interactable, a press or
// a drag on it sets the value from the pointer's place along its rectangle.
class Slider final : public Selectable, public IPointerDownHandler, public IDragHandler {
public:
    float min_value() const noexcept { return min_; }
    float max_value() const noexcept { return max_; }
    // Both keep the value inside the new range (without notifying).
    void set_min_value(float v);
    void set_max_value(float v);
    float value() const noexcept { return value_; }
    void set_value(float v);
    void set_without_notify(float v) noexcept;
    // (value - min) / (max - min); 0 for an empty range.
    float normalized_value() const noexcept;
    EngineEvent<float>& on_value_changed() noexcept { return on_value_changed_; }

    void on_pointer_down(PointerEventData& data) override;
    void on_drag(PointerEventData& data) override;

    static void reflect(TypeBuilder<Slider>& t);

private:
    float clamped(float v) const noexcept;
    void set_from_pointer(const PointerEventData& data);

    float min_ = 0.0f;
    float max_ = 1.0f;
    float value_ = 0.0f;
    EngineEvent<float> on_value_changed_;
};

}  // namespace plat
