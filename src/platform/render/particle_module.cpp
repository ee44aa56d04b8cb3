/*
 * Advances the listed particle systems once per animation phase. Systems join and leave through
 * their own enable and disable hooks, and the list holds plain pointers, so a system must be taken
 * out before it is destroyed.
 */
#include "platform/render/particle_module.hpp"

#include <memory>

#include "platform/engine/engine.hpp"
#include "platform/engine/instance_order.hpp"
#include "platform/render/particle_system.hpp"

namespace plat {

ParticleModule& ParticleModule::of(Engine& engine) {
    // Later calls find the module the first one added, so the systems of one engine share one
    // list.
    if (ParticleModule* m = engine.module<ParticleModule>()) return *m;
    return engine.add_module(std::make_unique<ParticleModule>());
}

ParticleModule::~ParticleModule() = default;

void ParticleModule::add(ParticleSystem& system) { insert_in_instance_order(systems_, system); }
void ParticleModule::remove(ParticleSystem& system) { erase_from(systems_, system); }

void ParticleModule::on_phase(Phase phase, Engine& engine) {
    if (phase != Phase::Animation) return;
    // Advancing calls nothing back, so the list cannot change under the loop.
    const float dt = engine.time().delta;
    for (ParticleSystem* s : systems_) s->advance(dt);
}

}  // namespace plat
