#pragma once

#include <cstdint>

#include "core/utils/comparison_utilities.hpp"
#include "level/model/sections/condition.hpp"

namespace zarn::tubeway2 {

// Holds when the run's bounce count compares with the value.
class BouncedCondition final : public Condition {
public:
    Operation _operation = Operation::Equal;
    std::int32_t _value = 0;

    bool Evaluate(const LevelGenerationComponent& level, const SharedData& shared) const override;

    static void reflect(plat::TypeBuilder<BouncedCondition>& t);
};

}  // namespace zarn::tubeway2
