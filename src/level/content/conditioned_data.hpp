#pragma once

#include <vector>

#include "level/model/content/base_level_data.hpp"
#include "level/model/sections/condition.hpp"

namespace zarn::tubeway2 {

// Spawns its subtree when all its conditions hold; otherwise nothing.
class ConditionedData final : public BaseLevelData {
public:
    void Spawn(const plat::Vec3& offset, const LevelGenerationData& levelGenerationData,
               LevelGenerationComponent& levelGenerationComponent) override;

    // Every condition is evaluated, also after one failed; none at all holds.
    bool Evaluate(const LevelGenerationComponent& levelGenerationComponent, const SharedData& sharedData) const;

    std::vector<plat::Handle<Condition>> _conditions;

    static void reflect(plat::TypeBuilder<ConditionedData>& t);
};

}  // namespace zarn::tubeway2
