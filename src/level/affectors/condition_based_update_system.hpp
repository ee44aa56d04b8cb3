#pragma once

#include <string_view>

#include "bootstrap/model/shared_data.hpp"
#include "core/ecs/ecs_system.hpp"
#include "level/model/affectors/condition_based_component.hpp"
#include "level/model/level_generation_component.hpp"
#include "platform/ecs/inject.hpp"

namespace zarn::tubeway2 {

// Fires, for each condition-based affector entity, the first of its events whose conditions all
// hold, each time that first passing event changes.
class ConditionBasedUpdateSystem final : public common::EcsSystem<ConditionBasedUpdateSystem>, public plat::ecs::IRun {
public:
    static constexpr std::string_view ClassName = "ConditionBasedUpdateSystem";

    void run(plat::ecs::Systems& systems) override;

private:
    plat::ecs::InjectShared<SharedData> _shared{this};
    plat::ecs::InjectFilter<plat::ecs::Inc<LevelGenerationComponent>> _generation{this};
    plat::ecs::InjectFilter<plat::ecs::Inc<ConditionBasedComponent>> _affectors{this};
    plat::ecs::InjectPool<LevelGenerationComponent> _levels{this};
    plat::ecs::InjectPool<ConditionBasedComponent> _conditionBased{this};
};

}  // namespace zarn::tubeway2
