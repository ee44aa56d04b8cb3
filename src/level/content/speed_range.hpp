#pragma once

#include <cstdint>

namespace zarn::tubeway2 {

class BaseLevelData;
class LevelGenerationData;
class PlayerMovementConfig;

// The movement config of a spawn walk; InvalidOperationException naming the node without one.
const PlayerMovementConfig& MovementConfigFor(const LevelGenerationData& levelGenerationData,
                                              const BaseLevelData& node);

// Where the speed lies between the start and the end speed, clamped to 0..1. Equal speeds
// leave no range to move through and give 0.
float SpeedRangeFraction(float speed, const PlayerMovementConfig& movement);

// From atStart at the start speed to atEnd at the end speed, truncated toward zero.
std::int32_t CountAtSpeed(std::int32_t atStart, std::int32_t atEnd, float fraction);

}  // namespace zarn::tubeway2
