#pragma once

#include <cstdint>

#include "level/legacy/components/base_level_component_old.hpp"
#include "level/legacy/data/data_tag_old.hpp"

namespace zarn::runner {

// Spawns its children along the arc that the player's own jump will follow at the speed it will
// have on reaching this point, read from the player's data container.
class CurveLevelComponent_Old : public BaseLevelComponent_Old {
public:
    std::int32_t _repetitions = 1;
    gamecore::DataTag_Old _playerTag;
    gamecore::DataTag_Old _velocityZTag;
    gamecore::DataTag_Old _minVelocityZTag;
    gamecore::DataTag_Old _maxVelocityZTag;
    gamecore::DataTag_Old _accelerationTag;
    gamecore::DataTag_Old _gravityTag;  // negative downwards
    float _apexHeight = 3.0f;
    float _startOffset = 0.0f;  // fractions of the jump
    float _endOffset = 0.0f;
    float _offset = 0.0f;

    // LevelDesignException, naming the object, when no actor is registered under _playerTag.
    plat::async::Task<> Spawn(gamecore::DataContainer& data, ThemeConfig_Old* theme, plat::Vec3 offset,
                              gamecore::ZarnRandomInstance& random, TimeLimiter& limiter) override;

    static void reflect(plat::TypeBuilder<CurveLevelComponent_Old>& t);
};

}  // namespace zarn::runner
