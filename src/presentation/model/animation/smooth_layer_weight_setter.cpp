/*
 * SetWeight records a target and a duration per layer in _weights, and update moves those layers
 * on the animator each frame, dropping each one that arrives. The overloads all end in the one
 * taking an index and a duration.
 */
#include "presentation/model/animation/smooth_layer_weight_setter.hpp"

#include <cmath>

#include "platform/anim/animator.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/type_registry.hpp"

namespace zarn::tubeway2 {

void SmoothLayerWeightSetter::awake() { _animator = get_component<plat::Animator>(); }

// The lookup is repeated while the handle is empty, so a call before awake, or before the animator
// is added, can still find it later.
plat::Animator* SmoothLayerWeightSetter::TheAnimator() {
    if (!_animator) _animator = get_component<plat::Animator>();
    return _animator.try_get();
}

void SmoothLayerWeightSetter::SetWeight(std::string_view layer, float weight) { SetWeight(layer, weight, _smoothTime); }

void SmoothLayerWeightSetter::SetWeight(std::string_view layer, float weight, float duration) {
    plat::Animator* animator = TheAnimator();
    SetWeight(animator ? animator->layer_index(layer) : -1, weight, duration);
}

void SmoothLayerWeightSetter::SetWeight(int layer, float weight) { SetWeight(layer, weight, _smoothTime); }

void SmoothLayerWeightSetter::SetWeight(int layer, float weight, float duration) {
    const auto it = _weights.find(layer);
    if (it == _weights.end()) {
        plat::Animator* animator = TheAnimator();
        // This start value stands only until update next reads the weight from the animator.
        SmoothFloat smooth(animator ? animator->layer_weight(layer) : 0.0f);
        smooth.Target = weight;
        smooth.Duration = duration;
        _weights.emplace(layer, smooth);
        return;
    }
    it->second.Target = weight;
    it->second.Duration = duration;
}

void SmoothLayerWeightSetter::update() {
    if (_weights.empty()) return;
    plat::Animator* animator = TheAnimator();
    // Without an animator the transitions stay recorded and wait.
    if (!animator) return;
    const float dt = engine() ? engine()->time().delta : 0.0f;
    for (auto& [layer, weight] : _weights) {
        weight.Value = animator->layer_weight(layer);
        // With threshold 0.1 and target 1, a weight of 0.95 snaps to 1 and finishes, while 0.85
        // takes another step. The comparison is strict, so a threshold of 0 ends no transition.
        if (std::abs(weight.Value - weight.Target) < _snappingThreshold) {
            animator->set_layer_weight(layer, weight.Target);
            _finishedTransitions.push_back(layer);
        } else {
            weight.Advance(dt);
            animator->set_layer_weight(layer, weight.Value);
        }
    }
    // Erasing inside the loop above would invalidate the iterator it stands on, so finished layers
    // are gathered first.
    for (const int layer : _finishedTransitions) _weights.erase(layer);
    _finishedTransitions.clear();
}

void SmoothLayerWeightSetter::reflect(plat::TypeBuilder<SmoothLayerWeightSetter>& t) {
    t.field("_smoothTime", &SmoothLayerWeightSetter::_smoothTime)
        .field("_snappingThreshold", &SmoothLayerWeightSetter::_snappingThreshold);
}

}  // namespace zarn::tubeway2
