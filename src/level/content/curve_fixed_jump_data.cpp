/*
 * Repeats its children along an arc whose shape comes from authored numbers alone, so the player's
 * speed does not change it. Each position yields a height, and every child is spawned there.
 */
#include "level/content/curve_fixed_jump_data.hpp"

#include "platform/engine/type_registry.hpp"
#include "player/model/jump_utils.hpp"

namespace zarn::tubeway2 {

void CurveFixedJumpData::Spawn(const plat::Vec3& offset, const LevelGenerationData& levelGenerationData,
                               LevelGenerationComponent& levelGenerationComponent) {
    Show();
    // A negative count still shows the node but places nothing.
    if (_repetitions < 0) return;
    const float d = _distance;
    const float start = d * _startOffset;
    // The step of no repetitions would divide by zero and put every copy at NaN.
    const float step = _repetitions == 0 ? 0.0f : (d - start - d * _endOffset) / static_cast<float>(_repetitions);
    // The inclusive bound gives one position more than the repetitions. With distance 10, offsets
    // 0.1 and 0.2 and 7 repetitions, start is 1, step is 1 and z runs from 1 to 8.
    for (std::int32_t i = 0; i <= _repetitions; ++i) {
        const float z = start + step * static_cast<float>(i);
        // Height is taken at the unshifted z; _offset moves the finished arc without reshaping it.
        const float h = JumpCurve::GetHeightAtPoint(z, d, _height);
        for (const plat::Handle<BaseLevelData>& child : _children)
            SpawnChild(child.try_get(), offset + plat::Vec3(0.0f, h, z - _offset * d), levelGenerationData,
                       levelGenerationComponent);
    }
}

void CurveFixedJumpData::reflect(plat::TypeBuilder<CurveFixedJumpData>& t) {
    t.field("_repetitions", &CurveFixedJumpData::_repetitions)
        .field("_height", &CurveFixedJumpData::_height)
        .field("_distance", &CurveFixedJumpData::_distance)
        .field("_startOffset", &CurveFixedJumpData::_startOffset)
        .field("_endOffset", &CurveFixedJumpData::_endOffset)
        .field("_offset", &CurveFixedJumpData::_offset);
}

}  // namespace zarn::tubeway2
