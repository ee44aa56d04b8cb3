#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/anim/animator_transition.hpp"
#include "platform/anim/state_behaviour.hpp"

namespace plat {

class AnimationClip;
template <class T>
class TypeBuilder;

// A state of a layer's state machine: the clip it plays, at what speed, and the behaviours
// called while it plays.
struct AnimatorState {
    std::string name;
    std::shared_ptr<AnimationClip> clip;
    float speed = 1.0f;
    StateBehaviours behaviours;

    static void reflect(TypeBuilder<AnimatorState>& t);
};

// A layer of an animator controller. The default state is named, or the first one when the name
// is empty or unknown.
struct AnimatorLayer {
    std::string name;
    float default_weight = 0.0f;
    std::vector<AnimatorState> states;
    std::string default_state;
    std::vector<AnimatorTransition> transitions;

    // The default state's index, -1 without states.
    int default_state_index() const noexcept;
    // -1 when the layer has no state of that name.
    int state_index(std::string_view state) const noexcept;

    static void reflect(TypeBuilder<AnimatorLayer>& t);
};

}  // namespace plat
