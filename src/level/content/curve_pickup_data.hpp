#pragma once

#include "level/model/content/base_level_data.hpp"

namespace zarn::tubeway2 {

// Marks a pickup's place in the content tree; a pickup inside a jump arc is not grounded.
class CurvePickupData final : public BaseLevelData {
public:
    // Whether the node sits below a curve node; set at each spawn.
    bool IsInCurve = false;

    void Spawn(const plat::Vec3& offset, const LevelGenerationData& levelGenerationData,
               LevelGenerationComponent& levelGenerationComponent) override;

    static void reflect(plat::TypeBuilder<CurvePickupData>& t);
};

}  // namespace zarn::tubeway2
