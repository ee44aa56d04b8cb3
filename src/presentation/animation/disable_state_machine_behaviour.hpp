#pragma once

#include "platform/anim/state_behaviour.hpp"

namespace zarn::tubeway2 {

// On leaving its state, switches the animator off.
class DisableStateMachineBehaviour final : public plat::StateBehaviourOf<DisableStateMachineBehaviour> {
public:
    void on_state_exit(plat::Animator& animator, const plat::AnimatorStateInfo& state, int layer) override;
};

}  // namespace zarn::tubeway2
