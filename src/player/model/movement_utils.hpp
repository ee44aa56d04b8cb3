#pragma once

#include "player/model/configs/player_movement_config.hpp"

namespace zarn::tubeway2::MovementUtils {

// The forward speed the player has at track position z: the unmapped speed after travelling z
// under constant acceleration, remapped through the speed curve.
float GetVelocityAt(float positionZ, const PlayerMovementConfig& movementConfig);

}  // namespace zarn::tubeway2::MovementUtils
