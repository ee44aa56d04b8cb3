#pragma once

#include <memory>
#include <vector>

#include "platform/anim/animator_layer.hpp"
#include "platform/anim/animator_parameter.hpp"
#include "platform/anim/runtime_animator_controller.hpp"

namespace plat {

// An authored state machine: parameters and layers of states. Transitions are not simulated:
// a layer stays in its state until the animator is rebound.
class AnimatorController final : public RuntimeAnimatorController {
public:
    std::vector<AnimatorParameter> parameters;
    std::vector<AnimatorLayer> layers;

    const AnimatorController* root() const noexcept override { return this; }
    std::shared_ptr<AnimationClip> effective_clip(const std::shared_ptr<AnimationClip>& original) const override {
        return original;
    }
    // Every clip its states play, each once, layers and states in order.
    std::vector<std::shared_ptr<AnimationClip>> original_clips() const;

    static void reflect(TypeBuilder<AnimatorController>& t);
};

}  // namespace plat
