#pragma once

#include "core/ecs/ecs_system_groups.hpp"
#include "core/log/log.hpp"

namespace plat::ecs {
class World;
}

namespace zarn::tubeway2 {

struct SharedData;
class PlayerMovementConfig;
class AudioConfig;

namespace PlayerMovementSteps {

// The fixed-step group of the movement pipeline, built (injected and prepared, not initialised)
// on the world and shared data of the Run state: the steps are registered in the wiring's order
// and sorted by their own ordering declarations. The configurations must outlive the group.
common::EcsGroup Build(plat::ecs::World& world, SharedData& shared, const common::Log& log,
                       const PlayerMovementConfig& movement, const AudioConfig& audio);

}  // namespace PlayerMovementSteps

}  // namespace zarn::tubeway2
