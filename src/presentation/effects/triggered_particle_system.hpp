/*
 * Declares an ECS system that reads an entity's fire state and particle system reference together
 * and starts playback from run.
 */
#pragma once

#include <string_view>

#include "core/ecs/ecs_system.hpp"
#include "platform/ecs/inject.hpp"
#include "presentation/model/triggered/fire_state_component.hpp"
#include "presentation/model/triggered/triggered_components.hpp"

namespace zarn::tubeway2 {

// Starts a fired level object's particle system, in the frame it fires.
class TriggeredParticleSystem final : public common::EcsSystem<TriggeredParticleSystem>, public plat::ecs::IRun {
public:
    static constexpr std::string_view ClassName = "TriggeredParticleSystem";
    void run(plat::ecs::Systems& systems) override;

private:
    // Requires both components, so the two pool lookups in run find their data for each entity;
    // the state's value is not filtered here.
    plat::ecs::InjectFilter<plat::ecs::Inc<FireStateComponent, TriggeredParticleComponent>> _fired{this};
    plat::ecs::InjectPool<FireStateComponent> _states{this};
    plat::ecs::InjectPool<TriggeredParticleComponent> _particles{this};
};

}  // namespace zarn::tubeway2
