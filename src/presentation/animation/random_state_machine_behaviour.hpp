#pragma once

#include <string>

#include "platform/anim/state_behaviour.hpp"

namespace plat {
template <class T>
class TypeBuilder;
}

namespace zarn::tubeway2 {

// On entering its state, sets the float parameter to a whole number drawn uniformly from
// [0, _count) by the engine's shared random generator (0 when _count is 0 or less).
class RandomStateMachineBehaviour final : public plat::StateBehaviourOf<RandomStateMachineBehaviour> {
public:
    std::string _parameterName;
    int _count = 0;

    void on_state_enter(plat::Animator& animator, const plat::AnimatorStateInfo& state, int layer) override;

    static void reflect(plat::TypeBuilder<RandomStateMachineBehaviour>& t);
};

}  // namespace zarn::tubeway2
