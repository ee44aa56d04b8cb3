#pragma once

#include <string_view>

#include "core/ecs/ecs_system.hpp"
#include "platform/ecs/inject.hpp"
#include "player/model/guard/guard_follow_component.hpp"
#include "player/model/guard/guard_references_component.hpp"

namespace zarn::tubeway2 {

class GuardFollowConfig;

// When a run starts: every guard's chase begins anew, with its first appearance still to come.
class GuardFollowInitializationSystem final : public common::EcsSystem<GuardFollowInitializationSystem>,
                                              public plat::ecs::IInit {
public:
    static constexpr std::string_view ClassName = "GuardFollowInitializationSystem";

    explicit GuardFollowInitializationSystem(const GuardFollowConfig& config);

    void init(plat::ecs::Systems& systems) override;

private:
    const GuardFollowConfig& _config;
    plat::ecs::InjectFilter<plat::ecs::Inc<GuardReferencesComponent>> _guards{this};
    plat::ecs::InjectPool<GuardFollowComponent> _follow{this};
};

}  // namespace zarn::tubeway2
