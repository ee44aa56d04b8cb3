#pragma once

#include <cstdint>

#include "core/utils/comparison_utilities.hpp"
#include "level/model/sections/condition.hpp"

namespace zarn::tubeway2 {

// Holds when the run's stomp count compares with the value.
class StompedCondition final : public Condition {
public:
    std::int32_t _value = 0;
    Operation _operation = Operation::Equal;

    bool Evaluate(const LevelGenerationComponent& level, const SharedData& shared) const override;

    static void reflect(plat::TypeBuilder<StompedCondition>& t);
};

}  // namespace zarn::tubeway2
