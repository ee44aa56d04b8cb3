#pragma once

#include <string_view>

#include "bootstrap/model/shared_data.hpp"
#include "core/ecs/ecs_roles.hpp"
#include "core/ecs/ecs_system.hpp"
#include "core/log/log.hpp"
#include "level/model/configs/level_scheduler_config_reference.hpp"
#include "level/model/level_scheduler_component.hpp"
#include "platform/ecs/inject.hpp"

namespace zarn::tubeway2 {

// Keeps the active level scheduler configuration in the one LevelSchedulerComponent: loads the
// initial one before the state starts, and another one on request. A configuration takes
// effect in the frame its load completes; a failed load keeps the previous one.
class LevelSchedulerSystem final : public common::EcsSystem<LevelSchedulerSystem>,
                                   public common::IEcsLoadSystem,
                                   public plat::ecs::IRun {
public:
    static constexpr std::string_view ClassName = "LevelSchedulerSystem";
    static constexpr std::string_view LoadFailedMessage = "Failed loading scheduler:";

    LevelSchedulerSystem(common::Log logger, LevelSchedulerConfigReference initial);
    explicit LevelSchedulerSystem(LevelSchedulerConfigReference initial);

    // Nothing when a scheduler is in place; otherwise waits for the initial configuration,
    // which the next run puts in place. A failed load fails the phase.
    plat::async::Task<> Load(plat::ecs::Systems& systems) override;
    void run(plat::ecs::Systems& systems) override;

private:
    static plat::LoadHandle<LevelSchedulerConfig> StartLoad(const LevelSchedulerConfigReference& reference);
    // Pending loads are entities with a LoadComponent, which only the system's own code names.
    void AddLoad(const plat::LoadHandle<LevelSchedulerConfig>& handle);
    void Complete(plat::LoadHandle<LevelSchedulerConfig> handle);

    plat::ecs::InjectShared<SharedData> _shared{this};
    plat::ecs::InjectWorld _world{this};
    plat::ecs::InjectFilter<plat::ecs::Inc<LevelSchedulerComponent>> _schedulers{this};
    common::Log _logger;
    LevelSchedulerConfigReference _initial;
};

}  // namespace zarn::tubeway2
