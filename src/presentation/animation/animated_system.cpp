/*
 * Uses up trigger requests in one pass; each request gives its animator at most one trigger.
 */
#include "presentation/animation/animated_system.hpp"

#include "platform/anim/animator.hpp"

namespace zarn::tubeway2 {

void AnimatedSystem::run(plat::ecs::Systems&) {
    for (const plat::ecs::Entity e : _requests) {
        const std::int32_t hash = _once->get(e).Hash;
        if (plat::Animator* animator = _animated->get(e).Animator.try_get()) {
            // With hash 0 and no default trigger on the entity nothing is set, yet the request
            // still goes.
            if (hash != 0) animator->set_trigger(hash);
            else if (const AnimatedDefaultTriggerComponent* fallback = _defaults->try_get(e))
                animator->set_trigger(fallback->Hash);
        }
        _once->del(e);
    }
}

}  // namespace zarn::tubeway2
