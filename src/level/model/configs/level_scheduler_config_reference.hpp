#pragma once

#include "level/model/configs/level_scheduler_config.hpp"
#include "platform/assets/asset_ref.hpp"

namespace zarn::tubeway2 {

// A level scheduler configuration in the asset catalog, named by its GUID.
using LevelSchedulerConfigReference = plat::AssetReference<LevelSchedulerConfig>;

}  // namespace zarn::tubeway2
