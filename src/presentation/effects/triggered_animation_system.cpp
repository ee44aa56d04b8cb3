/*
 * Sets the stored trigger on the animator of each entity whose state is Fired during the run;
 * other states and unresolved animators are skipped.
 */
#include "presentation/effects/triggered_animation_system.hpp"

#include "platform/anim/animator.hpp"

namespace zarn::tubeway2 {

void TriggeredAnimationSystem::run(plat::ecs::Systems&) {
    for (const plat::ecs::Entity e : _fired) {
        if (_states->get(e).State != FireState::Fired) continue;
        const TriggeredAnimatorComponent& triggered = _animators->get(e);
        if (plat::Animator* animator = triggered.Animator.try_get()) animator->set_trigger(triggered.Trigger);
    }
}

}  // namespace zarn::tubeway2
