/*
 * Fits a row of children to the player's jump. The speed expected at the node sets both the number
 * of items and the length of the arc, while apex height and gravity set its duration. Height and
 * distance are then sampled at the same fraction of the jump, so the items follow its path.
 */
#include "level/content/curve_level_data.hpp"

#include "level/content/speed_range.hpp"
#include "platform/engine/type_registry.hpp"
#include "player/model/configs/player_movement_config.hpp"
#include "player/model/jump_utils.hpp"
#include "player/model/movement_utils.hpp"

namespace zarn::tubeway2 {

void CurveLevelData::Spawn(const plat::Vec3& offset, const LevelGenerationData& levelGenerationData,
                           LevelGenerationComponent& levelGenerationComponent) {
    Show();
    const PlayerMovementConfig& movement = MovementConfigFor(levelGenerationData, *this);
    // The speed is taken at the node's position plus the spawn offset, the place on the track
    // where it will stand.
    const float v = MovementUtils::GetVelocityAt(transform().position().z + offset.z, movement);
    const float duration = JumpUtils::JumpTime(_apexHeight, movement._gravity);
    const std::int32_t count = CountAtSpeed(_repetitionsMin, _repetitionsMax, SpeedRangeFraction(v, movement));
    if (count < 1) return;
    // At speed 10 a jump of 0.8 seconds covers 8 units of track.
    const float length = v * duration;
    const plat::Vec3 back(0.0f, 0.0f, length * _offset);
    for (std::int32_t i = 0; i < count; ++i) {
        // A single item goes to the middle of the allowed span, since count - 1 would divide by
        // zero: offsets 0.2 and 0.4 give 0.4. Five items without offsets sit at 0, 0.25, 0.5, 0.75
        // and 1.
        const float g = count == 1 ? (_startOffset + 1.0f - _endOffset) * 0.5f
                                   : _startOffset + (static_cast<float>(i) / static_cast<float>(count - 1)) *
                                                        (1.0f - _startOffset - _endOffset);
        const float h = JumpUtils::EvaluateJump(movement._gravity, duration, duration * g);
        for (const plat::Handle<BaseLevelData>& child : _children)
            SpawnChild(child.try_get(), offset + plat::Vec3(0.0f, h, length * g) - back, levelGenerationData,
                       levelGenerationComponent);
    }
}

void CurveLevelData::reflect(plat::TypeBuilder<CurveLevelData>& t) {
    t.field("_repetitionsMin", &CurveLevelData::_repetitionsMin)
        .field("_repetitionsMax", &CurveLevelData::_repetitionsMax)
        .field("_apexHeight", &CurveLevelData::_apexHeight)
        .field("_startOffset", &CurveLevelData::_startOffset)
        .field("_endOffset", &CurveLevelData::_endOffset)
        .field("_offset", &CurveLevelData::_offset);
}

}  // namespace zarn::tubeway2
