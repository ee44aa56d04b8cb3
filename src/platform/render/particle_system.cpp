/*
 * Keeps one emitter's play state and cycle clock. play() starts the clock and the particle module
 * moves it through advance() while the system is enabled. Disabling only leaves the module's list,
 * so the clock and the playing flag stand still until the system is enabled again.
 */
#include "platform/render/particle_system.hpp"

#include <cmath>

#include "platform/engine/engine.hpp"
#include "platform/engine/type_registry.hpp"
#include "platform/render/particle_module.hpp"

namespace plat {

ParticleSystem::~ParticleSystem() {
    if (module_) module_->remove(*this);
}

void ParticleSystem::play() {
    ++emissions_;
    if (playing_) return;
    playing_ = true;
    time_ = 0.0f;
}

void ParticleSystem::stop() { playing_ = false; }

void ParticleSystem::advance(float dt) {
    // Written as a negated comparison so that a NaN delta is turned away along with zero and
    // negative ones.
    if (!playing_ || !(dt > 0.0f)) return;
    if (!(duration > 0.0f)) {
        // A cycle of no length: a loop keeps emitting, a single cycle is over at once.
        time_ = 0.0f;
        playing_ = loop;
        return;
    }
    time_ += dt;
    if (time_ < duration) return;
    if (loop) {
        // Carries the overshoot into the next cycle: with a duration of 5, a time of 4.9 and a
        // delta of 0.3, 5.2 becomes 0.2.
        time_ = std::fmod(time_, duration);
    } else {
        time_ = duration;
        playing_ = false;
    }
}

void ParticleSystem::on_enable() {
    if (Engine* e = engine()) {
        module_ = &ParticleModule::of(*e);
        module_->add(*this);
    }
}

void ParticleSystem::on_disable() {
    if (module_) module_->remove(*this);
    // Null marks the system as unlisted, so the destructor does not remove it a second time.
    module_ = nullptr;
}

void ParticleSystem::reflect(TypeBuilder<ParticleSystem>& t) {
    t.field("duration", &ParticleSystem::duration)
        .field("loop", &ParticleSystem::loop)
        .field("simulationSpace", &ParticleSystem::simulation_space)
        .field("customSimulationSpace", &ParticleSystem::custom_simulation_space);
}

}  // namespace plat
