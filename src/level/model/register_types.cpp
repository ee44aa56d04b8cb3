#include "level/model/register_types.hpp"

#include "level/model/configs/level_scheduler_config.hpp"
#include "level/model/configs/pickup_spawn_config.hpp"
#include "level/model/level_scheduler_config_named_reference.hpp"
#include "platform/engine/type_registry.hpp"

namespace zarn::tubeway2::level_model {

void register_types(plat::TypeRegistry& registry) {
    registry.asset<LevelSchedulerConfig>("LevelSchedulerConfig");
    registry.asset<PickupSpawnConfig>("PickupSpawnConfig");
    registry.record<LevelSchedulerConfigNamedReference>("LevelSchedulerConfigNamedReference");
}

}  // namespace zarn::tubeway2::level_model
