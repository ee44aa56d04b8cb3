#pragma once

#include "core/utils/comparison_utilities.hpp"
#include "level/model/sections/condition.hpp"

namespace zarn::tubeway2 {

// Holds when the track z where the next chunk starts compares with the value.
class SpawnDistanceCondition final : public Condition {
public:
    Operation _operation = Operation::Equal;
    float _value = 0.0f;

    bool Evaluate(const LevelGenerationComponent& level, const SharedData& shared) const override;

    static void reflect(plat::TypeBuilder<SpawnDistanceCondition>& t);
};

}  // namespace zarn::tubeway2
