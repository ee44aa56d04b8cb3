/*
 * Runs as a small state machine: BeforeFrame counts down the settling frames, then tries the
 * slider, then the buttons in order until one takes a touch. _pressed holds a pressed button back
 * until a later try finds it hidden, so a screen shown anew can be answered again.
 */
#include "consent_answerer.hpp"

#include <cmath>

#include "platform/engine/scene_object.hpp"
#include "platform/ui/slider.hpp"

namespace zarn::app {

namespace {
constexpr int kSettlingFrames = 3;
}

ConsentAnswerer::ConsentAnswerer(plat::Engine& engine) : _driver(engine) {}

bool ConsentAnswerer::AgeIsSet() const {
    const plat::SceneObject* o = _driver.find(kAgeSlider);
    const auto* slider = o ? o->get_component<plat::Slider>() : nullptr;
    // With floor, a slider resting at 30.4 still counts as 30 and is not set again, which lets the
    // confirm button have its turn.
    return slider && std::floor(slider->value()) == kAge;
}

// A button pressed once stays pressed until it has been hidden: a screen on its way out still
// shows its button for a few frames.
bool ConsentAnswerer::Touch(std::string_view path) {
    if (!_driver.is_shown(path)) {
        if (const auto it = _pressed.find(path); it != _pressed.end()) _pressed.erase(it);
        return false;
    }
    if (_pressed.contains(path) || !_driver.why_not_pressable(path).empty()) return false;
    _driver.press(path);
    _pressed.emplace(path);
    return true;
}

void ConsentAnswerer::BeforeFrame() {
    // A touch in frame 10 sets the count to 3: frames 11 to 13 only count down, and frame 14 can
    // touch again.
    if (_settling > 0) {
        --_settling;
        return;
    }
    bool touched = false;
    if (_driver.why_not_pressable(kAgeSlider).empty() && !AgeIsSet()) {
        _driver.set_slider(kAgeSlider, kAge);
        touched = true;
    }
    for (const std::string_view button : {kAgeConfirm, kDataConfirm, kAdsOk, kAdsContinue})
        if (!touched) touched = Touch(button);
    if (touched) {
        ++_touches;
        _settling = kSettlingFrames;
    }
}

}  // namespace zarn::app
