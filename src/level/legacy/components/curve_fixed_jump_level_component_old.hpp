#pragma once

#include <cstdint>

#include "level/legacy/components/base_level_component_old.hpp"

namespace zarn::runner {

// Spawns its children along a fixed arc: _repetitions + 1 positions from the start to the end
// of _distance, at the heights of a jump peaking at _height halfway. 0 repetitions place one
// position, at the start; a negative count places none.
class CurveFixedJumpLevelComponent_Old : public BaseLevelComponent_Old {
public:
    std::int32_t _repetitions = 1;
    float _height = 3.0f;
    float _distance = 3.0f;
    float _startOffset = 0.0f;  // fractions of _distance
    float _endOffset = 0.0f;
    float _offset = 0.0f;

    plat::async::Task<> Spawn(gamecore::DataContainer& data, ThemeConfig_Old* theme, plat::Vec3 offset,
                              gamecore::ZarnRandomInstance& random, TimeLimiter& limiter) override;

    static void reflect(plat::TypeBuilder<CurveFixedJumpLevelComponent_Old>& t);
};

}  // namespace zarn::runner
