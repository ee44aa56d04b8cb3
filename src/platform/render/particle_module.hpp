#pragma once

#include <vector>

#include "platform/engine/module.hpp"

namespace plat {

class ParticleSystem;

// Runs the particle systems active and enabled in the scene on in the animation phase, by the
// frame's scaled delta, in creation order.
class ParticleModule final : public EngineModule {
public:
    // The engine's particle module, added on first use.
    static ParticleModule& of(Engine& engine);

    ParticleModule() = default;
    ~ParticleModule() override;
    ParticleModule(const ParticleModule&) = delete;
    ParticleModule& operator=(const ParticleModule&) = delete;

    void on_phase(Phase phase, Engine& engine) override;

private:
    friend class ParticleSystem;
    void add(ParticleSystem& system);
    void remove(ParticleSystem& system);

    std::vector<ParticleSystem*> systems_;  // by instance id
};

}  // namespace plat
