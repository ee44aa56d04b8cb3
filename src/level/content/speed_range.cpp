/*
 * Maps a speed to a count in two steps, a clamped fraction of the configured speed range and then
 * an interpolation between two counts, with the config that defines the range fetched or refused
 * first.
 */
#include "level/content/speed_range.hpp"

#include <algorithm>

#include "core/utils/truncate_to_int.hpp"
#include "level/model/content/base_level_data.hpp"
#include "level/model/level_generation_data.hpp"
#include "platform/base/errors.hpp"
#include "player/model/configs/player_movement_config.hpp"

namespace zarn::tubeway2 {

const PlayerMovementConfig& MovementConfigFor(const LevelGenerationData& levelGenerationData,
                                              const BaseLevelData& node) {
    const PlayerMovementConfig* movement = levelGenerationData.PlayerMovementConfig.try_get();
    if (!movement) throw plat::InvalidOperationException(node.owner().name() + " needs the player movement config");
    return *movement;
}

float SpeedRangeFraction(float speed, const PlayerMovementConfig& movement) {
    const float range = movement._speedEnd - movement._speedStart;
    if (range == 0.0f) return 0.0f;
    // A falling range works too: from 20 down to 10, speed 15 gives -5 / -10 = 0.5.
    return std::clamp((speed - movement._speedStart) / range, 0.0f, 1.0f);
}

std::int32_t CountAtSpeed(std::int32_t atStart, std::int32_t atEnd, float fraction) {
    // From 2 to 5 at fraction 0.5, 3.5 becomes 3; a rising count reaches atEnd only at fraction 1.
    return common::TruncateToInt(static_cast<float>(atStart) + static_cast<float>(atEnd - atStart) * fraction);
}

}  // namespace zarn::tubeway2
