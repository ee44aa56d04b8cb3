#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/anim/animator_layer.hpp"
#include "platform/anim/animator_parameter.hpp"
#include "platform/anim/runtime_animator_controller.hpp"

namespace plat {

// An authored state machine: parameters, and layers of states with the transitions between them.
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
    // -1 when there is no such parameter.
    int parameter_index(std::string_view name) const noexcept;

    // What makes a transition unusable: a state or parameter it names that the controller lacks,
    // a condition that cannot test its parameter's kind.
    std::vector<std::string> problems() const;

    static void reflect(TypeBuilder<AnimatorController>& t);
};

}  // namespace plat
