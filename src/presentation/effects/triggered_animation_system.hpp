/*
 * Declares an ECS system that pairs an entity's fire state with its animator reference and acts on
 * both in run.
 */
#pragma once

#include <string_view>

#include "core/ecs/ecs_system.hpp"
#include "platform/ecs/inject.hpp"
#include "presentation/model/triggered/fire_state_component.hpp"
#include "presentation/model/triggered/triggered_components.hpp"

namespace zarn::tubeway2 {

// Sets a fired level object's animator trigger, in the frame it fires.
class TriggeredAnimationSystem final : public common::EcsSystem<TriggeredAnimationSystem>, public plat::ecs::IRun {
public:
    static constexpr std::string_view ClassName = "TriggeredAnimationSystem";
    void run(plat::ecs::Systems& systems) override;

private:
    // Membership needs both components but says nothing of the state's value, so run must still
    // test for Fired.
    plat::ecs::InjectFilter<plat::ecs::Inc<FireStateComponent, TriggeredAnimatorComponent>> _fired{this};
    plat::ecs::InjectPool<FireStateComponent> _states{this};
    plat::ecs::InjectPool<TriggeredAnimatorComponent> _animators{this};
};

}  // namespace zarn::tubeway2
