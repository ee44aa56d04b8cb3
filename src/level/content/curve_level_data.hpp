#pragma once

#include <cstdint>

#include "level/model/content/base_level_data.hpp"

namespace zarn::tubeway2 {

// Lays its children along the jump the player will make at the speed it has when it reaches
// the node: from _repetitionsMin items at the start speed to _repetitionsMax at the end speed,
// spread from _startOffset to 1 - _endOffset of the jump, shifted back by _offset of it.
class CurveLevelData final : public BaseLevelData {
public:
    std::int32_t _repetitionsMin = 1;
    std::int32_t _repetitionsMax = 1;
    float _apexHeight = 3.0f;
    float _startOffset = 0.0f;
    float _endOffset = 0.0f;
    float _offset = 0.0f;

    void Spawn(const plat::Vec3& offset, const LevelGenerationData& levelGenerationData,
               LevelGenerationComponent& levelGenerationComponent) override;

    static void reflect(plat::TypeBuilder<CurveLevelData>& t);
};

}  // namespace zarn::tubeway2
