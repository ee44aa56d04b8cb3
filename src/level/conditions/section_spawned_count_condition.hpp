#pragma once

#include <string_view>

#include "core/utils/comparison_utilities.hpp"
#include "level/model/sections/base_section.hpp"
#include "level/model/sections/condition.hpp"

namespace zarn::tubeway2 {

// Holds when the number of times the section was used compares with the value.
class SectionSpawnedCountCondition final : public Condition {
public:
    static constexpr std::string_view ClassName = "SectionSpawnedCountCondition";

    Operation _operation = Operation::Equal;
    float _value = 0.0f;
    plat::Handle<BaseSection> _section;

    bool Evaluate(const LevelGenerationComponent& level, const SharedData& shared) const override;

    static void reflect(plat::TypeBuilder<SectionSpawnedCountCondition>& t);
};

}  // namespace zarn::tubeway2
