#pragma once

#include <cstdint>

#include "level/model/content/base_level_data.hpp"

namespace zarn::tubeway2 {

// Lays its children along a fixed parabola of apex _height over _distance: _repetitions + 1
// positions from _startOffset x d to (1 - _endOffset) x d, the whole arc shifted back by
// _offset x d (all children at one position, then the next position).
class CurveFixedJumpData final : public BaseLevelData {
public:
    std::int32_t _repetitions = 1;
    float _height = 3.0f;
    float _distance = 3.0f;
    float _startOffset = 0.0f;
    float _endOffset = 0.0f;
    float _offset = 0.0f;

    // No repetitions at all places one copy of each child at the start of the arc.
    void Spawn(const plat::Vec3& offset, const LevelGenerationData& levelGenerationData,
               LevelGenerationComponent& levelGenerationComponent) override;

    static void reflect(plat::TypeBuilder<CurveFixedJumpData>& t);
};

}  // namespace zarn::tubeway2
