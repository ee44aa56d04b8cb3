/*
 * Turns a slider and a confirm button into an awaitable age. PromptForAge stores a completion
 * source and returns its task, slider changes pass through UpdateAge into the current age, and
 * ConfirmAge completes the task with that age. At most one prompt is pending at a time.
 */
#include "services/consent/screen_consent_age.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/engine/type_registry.hpp"

namespace zarn::tubeway2 {

plat::async::Task<std::int32_t> ScreenConsentAge::PromptForAge(plat::async::CancellationToken) {
    // The old source leaves the field before it is cancelled, so code resumed by the cancellation
    // finds no stale prompt here.
    if (_pending) {
        plat::async::TaskCompletionSource<std::int32_t> replaced = std::move(*_pending);
        _pending.reset();
        replaced.try_set_canceled();
    }
    plat::async::TaskCompletionSource<std::int32_t> pending;
    _pending = pending;
    // A press at the age the slider still holds from an earlier prompt would change nothing.
    if (plat::Slider* slider = _sliderAge.try_get()) slider->set_without_notify(slider->min_value());
    // Called directly because the slider was reset without notifying; it sets the label to "--"
    // and disables the button.
    UpdateAge(0);
    SetActive(true);
    return pending.task();
}

void ScreenConsentAge::UpdateAge(std::int32_t age) {
    // A value of 70 is kept as 65 and -3 as 0, so the answer stays within the range whatever the
    // slider's limits are.
    _current = std::clamp(age, 0, MaxAge);
    if (plat::TextLabel* text = _textAge.try_get()) text->set_text(FormatAge(_current));
    if (plat::Button* button = _buttonConfirm.try_get()) button->set_interactable(age > 0);
}

std::string ScreenConsentAge::FormatAge(std::int32_t age) {
    if (age <= 0) return "--";
    if (age >= MaxAge) return std::to_string(MaxAge) + "+";
    return std::to_string(age);
}

void ScreenConsentAge::ConfirmAge() {
    // A press without an open prompt is ignored, so a prompt is answered once.
    if (_current < 0 || !_pending || _pending->is_done()) return;
    // Forgotten and hidden before the caller resumes.
    plat::async::TaskCompletionSource<std::int32_t> answered = std::move(*_pending);
    _pending.reset();
    SetActive(false);
    answered.try_set_result(_current);
}

void ScreenConsentAge::on_enable() {
    if (plat::Button* button = _buttonConfirm.try_get()) button->on_click().add_listener([this] { ConfirmAge(); });
    // The slider reports fractions and the age drops them: 17.9 counts as 17.
    if (plat::Slider* slider = _sliderAge.try_get())
        slider->on_value_changed().add_listener(
            [this](float value) { UpdateAge(static_cast<std::int32_t>(std::trunc(value))); });
}

// Undoes on_enable; otherwise enabling the screen again would add a second set of listeners and
// run each handler twice.
void ScreenConsentAge::on_disable() {
    if (plat::Button* button = _buttonConfirm.try_get()) button->on_click().remove_all_listeners();
    if (plat::Slider* slider = _sliderAge.try_get()) slider->on_value_changed().remove_all_listeners();
    UIScreen::on_disable();
}

void ScreenConsentAge::reflect(plat::TypeBuilder<ScreenConsentAge>& t) {
    t.field("_textAge", &ScreenConsentAge::_textAge, plat::Required)
        .field("_sliderAge", &ScreenConsentAge::_sliderAge, plat::Required)
        .field("_buttonConfirm", &ScreenConsentAge::_buttonConfirm, plat::Required);
}

}  // namespace zarn::tubeway2
