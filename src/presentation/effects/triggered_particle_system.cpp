/*
 * Plays the particle system of each entity whose state is Fired during the run, passing over
 * handles that resolve to nothing.
 */
#include "presentation/effects/triggered_particle_system.hpp"

#include "platform/render/particle_system.hpp"

namespace zarn::tubeway2 {

void TriggeredParticleSystem::run(plat::ecs::Systems&) {
    for (const plat::ecs::Entity e : _fired) {
        if (_states->get(e).State != FireState::Fired) continue;
        if (plat::ParticleSystem* particles = _particles->get(e).ParticleSystem.try_get()) particles->play();
    }
}

}  // namespace zarn::tubeway2
