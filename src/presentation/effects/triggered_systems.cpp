/*
 * Turns the Fired state into one-time effects: two systems read it to set an animator trigger or
 * play particles, and a third moves it on to Retired. The retire system has to run after the two
 * readers, since an entity already Retired is passed over by both.
 */
#include "presentation/effects/triggered_systems.hpp"

#include "platform/anim/animator.hpp"
#include "platform/render/particle_system.hpp"

namespace zarn::tubeway2 {

void TriggeredAnimationSystem::run(plat::ecs::Systems&) {
    for (const plat::ecs::Entity e : _fired) {
        if (_states->get(e).State != FireState::Fired) continue;
        const TriggeredAnimatorComponent& triggered = _animators->get(e);
        if (plat::Animator* animator = triggered.Animator.try_get()) animator->set_trigger(triggered.Trigger);
    }
}

void TriggeredParticleSystem::run(plat::ecs::Systems&) {
    for (const plat::ecs::Entity e : _fired) {
        if (_states->get(e).State != FireState::Fired) continue;
        if (plat::ParticleSystem* particles = _particles->get(e).ParticleSystem.try_get()) particles->play();
    }
}

void FireStateRetireSystem::run(plat::ecs::Systems&) {
    for (const plat::ecs::Entity e : _states) {
        FireStateComponent& state = _components->get(e);
        // States other than Fired are left as they are.
        if (state.State == FireState::Fired) state.State = FireState::Retired;
    }
}

}  // namespace zarn::tubeway2
