/*
 * Feeds a current value and its maximum to a slider and to two animator floats, skipping the work
 * when neither has changed.
 */
#include "ui/widgets/ui_slider.hpp"

#include <algorithm>

#include "platform/anim/animator.hpp"
#include "platform/base/math.hpp"
#include "platform/engine/type_registry.hpp"

namespace zarn::tubeway2 {

void UISlider::Update(float current, float max, plat::Animator* animator) {
    // Both stored values begin at 0, so a first call with 0 and 0 writes nothing.
    if (plat::approximately(current, _current) && plat::approximately(max, _max)) return;
    const float m = max > 0.0f ? max : 1.0f;
    // 30 of 120 gives 0.25, and 150 of 120 gives 1.
    const float fraction = plat::clamp01(std::clamp(current, 0.0f, m) / m);
    if (animator) {
        if (!_animatorFilledPercentage.empty()) animator->set_float(_animatorFilledPercentage, fraction);
        // The raw value, not clamped to the maximum.
        if (!_animatorLeftValue.empty()) animator->set_float(_animatorLeftValue, current);
    }
    // With a delay of 5 and a maximum of 100, the bar stays put once current passes 95.
    if (max - current >= _delay)
        if (plat::Slider* slider = _slider.try_get()) slider->set_value(_mapping.evaluate(fraction));
    _current = current;
    _max = max;
}

void UISlider::reflect(plat::TypeBuilder<UISlider>& t) {
    t.field("_slider", &UISlider::_slider)
        .field("_animatorFilledPercentage", &UISlider::_animatorFilledPercentage)
        .field("_animatorLeftValue", &UISlider::_animatorLeftValue)
        .field("_mapping", &UISlider::_mapping)
        .field("_delay", &UISlider::_delay);
}

}  // namespace zarn::tubeway2
