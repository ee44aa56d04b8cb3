#pragma once

#include <string_view>

#include "core/ecs/ecs_system.hpp"
#include "platform/ecs/inject.hpp"
#include "presentation/model/animation/animated_components.hpp"
#include "presentation/model/animation/animated_trigger_once_component.hpp"

namespace zarn::tubeway2 {

// Plays each animated level object's requested trigger once: the request's own, or with hash 0
// the object's default trigger; the request is then removed (also when the animator is gone).
class AnimatedSystem final : public common::EcsSystem<AnimatedSystem>, public plat::ecs::IRun {
public:
    static constexpr std::string_view ClassName = "AnimatedSystem";

    void run(plat::ecs::Systems& systems) override;

private:
    plat::ecs::InjectFilter<plat::ecs::Inc<AnimatedComponent, AnimatedTriggerOnceComponent>> _requests{this};
    plat::ecs::InjectPool<AnimatedComponent> _animated{this};
    plat::ecs::InjectPool<AnimatedTriggerOnceComponent> _once{this};
    plat::ecs::InjectPool<AnimatedDefaultTriggerComponent> _defaults{this};
};

}  // namespace zarn::tubeway2
