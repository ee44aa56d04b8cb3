/*
 * Places the children at evenly spaced points of an arc whose size comes from the authored fields
 * alone, so no player data is needed. Spawn neither activates its own object nor waits on the
 * limiter itself; it leaves that to the children.
 */
#include "level/legacy/components/curve_fixed_jump_level_component_old.hpp"

#include "level/legacy/jump/jump_utils.hpp"
#include "platform/engine/type_registry.hpp"

namespace zarn::runner {

plat::async::Task<> CurveFixedJumpLevelComponent_Old::Spawn(gamecore::DataContainer& data, ThemeConfig_Old* theme,
                                                            plat::Vec3 offset, gamecore::ZarnRandomInstance& random,
                                                            TimeLimiter& limiter) {
    const plat::Handle<CurveFixedJumpLevelComponent_Old> self(this);
    // Slides the whole arc back by a fraction of its length: with _distance 10 and _offset 0.5 it
    // starts 5 earlier, centred on the incoming offset.
    offset.z -= _offset * _distance;
    // With _distance 10, both end fractions 0.1 and 4 repetitions, start is 1 and segment is (10 -
    // 1 - 1) / 4 = 2, giving z 1, 3, 5, 7 and 9.
    const float start = _startOffset * _distance;
    // No repetitions would divide by zero: the one position is the start.
    const float segment =
        _repetitions > 0 ? (_distance - start - _endOffset * _distance) / static_cast<float>(_repetitions) : 0.0f;
    for (std::int32_t i = 0; i <= _repetitions; ++i) {
        const float z = start + segment * static_cast<float>(i);
        const float height = JumpCurve::GetHeightAtPoint(z, _distance, _height);
        // All children spawn at one point before the next point begins; empty entries are skipped
        // without a warning.
        for (std::size_t c = 0; c < _childComponents.size(); ++c) {
            BaseLevelComponent_Old* child = _childComponents[c].try_get();
            if (!child) continue;
            co_await child->Spawn(data, theme, offset + plat::Vec3(0.0f, height, z), random, limiter);
            if (!self) co_return;
        }
    }
}

void CurveFixedJumpLevelComponent_Old::reflect(plat::TypeBuilder<CurveFixedJumpLevelComponent_Old>& t) {
    t.field("_repetitions", &CurveFixedJumpLevelComponent_Old::_repetitions)
        .field("_height", &CurveFixedJumpLevelComponent_Old::_height)
        .field("_distance", &CurveFixedJumpLevelComponent_Old::_distance)
        .field("_startOffset", &CurveFixedJumpLevelComponent_Old::_startOffset)
        .field("_endOffset", &CurveFixedJumpLevelComponent_Old::_endOffset)
        .field("_offset", &CurveFixedJumpLevelComponent_Old::_offset);
}

}  // namespace zarn::runner
