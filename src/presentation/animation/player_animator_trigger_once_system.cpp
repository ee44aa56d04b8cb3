/*
 * Hashes a trigger name once at construction, then sets that trigger in init on the animators of
 * the players present.
 */
#include "presentation/animation/player_animator_trigger_once_system.hpp"

#include "platform/anim/animator.hpp"
#include "platform/base/hash.hpp"

namespace zarn::tubeway2 {

PlayerAnimatorTriggerOnceSystem::PlayerAnimatorTriggerOnceSystem(std::string_view trigger)
    : _trigger(plat::animator_id(trigger)) {}

// Players that appear after this call get no trigger, and one without an animator is skipped.
void PlayerAnimatorTriggerOnceSystem::init(plat::ecs::Systems&) {
    for (const plat::ecs::Entity e : _players)
        if (plat::Animator* animator = _references->get(e).Animator.try_get()) animator->set_trigger(_trigger);
}

}  // namespace zarn::tubeway2
