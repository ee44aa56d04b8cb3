/*
 * Draws a variant number each time its state is entered and hands it to the animator as a float;
 * with _count 3 that is 0, 1 or 2. Both settings are reflected under their own names.
 */
#include "presentation/animation/random_state_machine_behaviour.hpp"

#include "platform/anim/animator.hpp"
#include "platform/engine/type_registry.hpp"
#include "presentation/animation/shared_random.hpp"

namespace zarn::tubeway2 {

void RandomStateMachineBehaviour::on_state_enter(plat::Animator& animator, const plat::AnimatorStateInfo&, int) {
    animator.set_float(_parameterName, static_cast<float>(SharedRandom(animator).range(0, _count)));
}

void RandomStateMachineBehaviour::reflect(plat::TypeBuilder<RandomStateMachineBehaviour>& t) {
    t.field("_parameterName", &RandomStateMachineBehaviour::_parameterName)
        .field("_count", &RandomStateMachineBehaviour::_count);
}

}  // namespace zarn::tubeway2
