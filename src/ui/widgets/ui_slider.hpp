#pragma once

#include <string>

#include "platform/base/curve.hpp"
#include "platform/engine/object.hpp"
#include "platform/ui/slider.hpp"

namespace plat {
class Animator;
template <class T>
class TypeBuilder;
}  // namespace plat

namespace zarn::tubeway2 {

// A progress bar driven by a current value and a maximum, with two optional animator floats
// that follow them.
struct UISlider {
    plat::Handle<plat::Slider> _slider;
    std::string _animatorFilledPercentage;  // receives the filled fraction; empty: none
    std::string _animatorLeftValue;         // receives the current value; empty: none
    plat::AnimationCurve _mapping = plat::AnimationCurve::linear(0.0f, 0.0f, 1.0f, 1.0f);
    float _delay = 0.0f;  // the bar moves only while max - current is at least this
    float _current = 0.0f;
    float _max = 0.0f;

    // Nothing when neither value changed. A maximum of 0 or less counts as 1.
    void Update(float current, float max, plat::Animator* animator);

    static void reflect(plat::TypeBuilder<UISlider>& t);
};

}  // namespace zarn::tubeway2
