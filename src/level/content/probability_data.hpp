#pragma once

#include "level/model/content/base_level_data.hpp"

namespace zarn::tubeway2 {

// Spawns its subtree when a draw in [0, 1] falls below the probability; otherwise nothing, and
// the node keeps its previous active state.
class ProbabilityData final : public BaseLevelData {
public:
    void Spawn(const plat::Vec3& offset, const LevelGenerationData& levelGenerationData,
               LevelGenerationComponent& levelGenerationComponent) override;

    float _probablity = 1.0f;  // the authored name

    static void reflect(plat::TypeBuilder<ProbabilityData>& t);
};

}  // namespace zarn::tubeway2
