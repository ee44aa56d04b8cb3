/*
 * Switches the whole animator off, whichever layer the state belonged to, since the layer argument
 * is ignored.
 */
#include "presentation/animation/disable_state_machine_behaviour.hpp"

#include "platform/anim/animator.hpp"

namespace zarn::tubeway2 {

void DisableStateMachineBehaviour::on_state_exit(plat::Animator& animator, const plat::AnimatorStateInfo&, int) {
    animator.set_enabled(false);
}

}  // namespace zarn::tubeway2
