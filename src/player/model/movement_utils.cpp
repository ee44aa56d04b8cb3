/*
 * Derives speed from distance travelled, without needing elapsed time.
 */
#include "player/model/movement_utils.hpp"

#include <cmath>

namespace zarn::tubeway2::MovementUtils {

float GetVelocityAt(float positionZ, const PlayerMovementConfig& movementConfig) {
    const float start = movementConfig.SpeedStart();
    // Start 10, acceleration 2 and positionZ 11 give sqrt(144) = 12 before the remap.
    return movementConfig.RemapVelocityOnCurve(
        std::sqrt(start * start + 2.0f * movementConfig.SpeedAcceleation() * positionZ));
}

}  // namespace zarn::tubeway2::MovementUtils
