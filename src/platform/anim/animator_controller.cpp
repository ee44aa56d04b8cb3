/*
 * Answers questions about an authored controller without changing it: which distinct clips its
 * states play, where a parameter sits by name, and which transitions cannot work. The check walks
 * the transitions layer by layer, looks up states through the layer and parameters through
 * parameter_index, and lets mode_fits judge each condition's mode against the parameter's type.
 */
#include "platform/anim/animator_controller.hpp"

#include <algorithm>

#include "platform/anim/animation_clip.hpp"
#include "platform/engine/type_registry.hpp"

namespace plat {

namespace {

// A trigger can only be tested with If, and equality only on an Int: Equals on a Float does not
// fit, Greater on it does.
bool mode_fits(AnimatorConditionMode mode, AnimatorParameterType type) {
    using M = AnimatorConditionMode;
    using T = AnimatorParameterType;
    switch (mode) {
        case M::If: return type == T::Bool || type == T::Trigger;
        case M::IfNot: return type == T::Bool;
        case M::Greater:
        case M::Less: return type == T::Float || type == T::Int;
        case M::Equals:
        case M::NotEqual: return type == T::Int;
    }
    // Reached for a mode value that no case names; it fits no type.
    return false;
}

}  // namespace

std::vector<std::shared_ptr<AnimationClip>> AnimatorController::original_clips() const {
    std::vector<std::shared_ptr<AnimationClip>> out;
    for (const AnimatorLayer& layer : layers)
        for (const AnimatorState& state : layer.states)
            if (state.clip && std::find(out.begin(), out.end(), state.clip) == out.end()) out.push_back(state.clip);
    return out;
}

int AnimatorController::parameter_index(std::string_view name) const noexcept {
    // With duplicate names the first parameter wins.
    for (std::size_t i = 0; i < parameters.size(); ++i)
        if (parameters[i].name == name) return static_cast<int>(i);
    return -1;
}

std::vector<std::string> AnimatorController::problems() const {
    std::vector<std::string> out;
    for (const AnimatorLayer& layer : layers) {
        for (std::size_t i = 0; i < layer.transitions.size(); ++i) {
            const AnimatorTransition& t = layer.transitions[i];
            const std::string where = "layer '" + layer.name + "', transition " + std::to_string(i) + " (" +
                                      (t.from_any_state ? std::string("any state") : "'" + t.from + "'") + " to '" +
                                      t.to + "')";
            // An any-state transition has no source to look up, so its from is not checked.
            if (!t.from_any_state && layer.state_index(t.from) < 0)
                out.push_back(where + ": the layer has no state '" + t.from + "'");
            if (layer.state_index(t.to) < 0) out.push_back(where + ": the layer has no state '" + t.to + "'");
            for (const AnimatorCondition& c : t.conditions) {
                const int p = parameter_index(c.parameter);
                if (p < 0) {
                    // One transition can give several lines: its states and each of its conditions
                    // are checked independently.
                    out.push_back(where + ": no parameter '" + c.parameter + "'");
                } else if (const AnimatorParameterType type = parameters[static_cast<std::size_t>(p)].type;
                           !mode_fits(c.mode, type)) {
                    out.push_back(where + ": the condition " + std::string(enum_name(c.mode)) + " cannot test the " +
                                  std::string(enum_name(type)) + " '" + c.parameter + "'");
                }
            }
        }
    }
    return out;
}

void AnimatorController::reflect(TypeBuilder<AnimatorController>& t) {
    t.field("parameters", &AnimatorController::parameters).field("layers", &AnimatorController::layers);
}

}  // namespace plat
