#pragma once

#include <string>

#include "level/model/configs/level_scheduler_config.hpp"
#include "platform/assets/asset_ref.hpp"

namespace zarn::tubeway2 {

// A level scheduler offered by the game references, with a name for the debug tools.
struct LevelSchedulerConfigNamedReference {
    std::string Name;
    plat::AssetReference<LevelSchedulerConfig> Reference;

    static void reflect(plat::TypeBuilder<LevelSchedulerConfigNamedReference>& t);
};

}  // namespace zarn::tubeway2
