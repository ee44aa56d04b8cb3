/*
 * Builds the generation data from two configuration handles, leaving World and SharedData null
 * until they are set.
 */
#include "level/model/level_generation_data.hpp"

#include <utility>

namespace zarn::tubeway2 {

LevelGenerationData::LevelGenerationData(plat::Handle<tubeway2::PlayerMovementConfig> playerMovementConfig,
                                         plat::Handle<tubeway2::PickupSpawnConfig> pickupSpawnConfig)
    : PlayerMovementConfig(std::move(playerMovementConfig)), PickupSpawnConfig(std::move(pickupSpawnConfig)) {}

}  // namespace zarn::tubeway2
