#pragma once

#include <string_view>

#include "core/ecs/ecs_system.hpp"
#include "platform/ecs/inject.hpp"
#include "presentation/model/triggered/fire_state_component.hpp"

namespace zarn::tubeway2 {

// Ends every firing after the frame it happened in, so each reaches its reactions once.
class FireStateRetireSystem final : public common::EcsSystem<FireStateRetireSystem>, public plat::ecs::IRun {
public:
    static constexpr std::string_view ClassName = "FireStateRetireSystem";
    void run(plat::ecs::Systems& systems) override;

private:
    plat::ecs::InjectFilter<plat::ecs::Inc<FireStateComponent>> _states{this};
    plat::ecs::InjectPool<FireStateComponent> _components{this};
};

}  // namespace zarn::tubeway2
