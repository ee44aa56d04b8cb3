#pragma once

#include <vector>

#include "level/model/configs/level_scheduler_config.hpp"
#include "level/model/configs/pickup_spawn_config.hpp"
#include "platform/engine/object.hpp"

namespace plat::ecs {
class World;
}

namespace zarn::tubeway2 {

struct SharedData;
class PlayerMovementConfig;
class ThemeConfig;

// What the generation system hands to every spawn walk of the level content.
class LevelGenerationData {
public:
    LevelGenerationData() = default;
    LevelGenerationData(plat::Handle<tubeway2::PlayerMovementConfig> playerMovementConfig,
                        plat::Handle<tubeway2::PickupSpawnConfig> pickupSpawnConfig);

    // Set by the generation system's initialisation; both outlive it.
    plat::ecs::World* World = nullptr;
    tubeway2::SharedData* SharedData = nullptr;
    plat::Handle<tubeway2::PlayerMovementConfig> PlayerMovementConfig;
    plat::Handle<tubeway2::ThemeConfig> ThemeConfig;
    plat::Handle<tubeway2::PickupSpawnConfig> PickupSpawnConfig;
    std::vector<LevelSchedulerConfig::RepeatedTags> RepeatedTags;
};

}  // namespace zarn::tubeway2
