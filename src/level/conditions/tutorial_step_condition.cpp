/*
 * Compares an authored value with the tutorial step, taken from both the profile and the current
 * run.
 */
#include "level/conditions/tutorial_step_condition.hpp"

#include <algorithm>

#include "bootstrap/model/shared_data.hpp"
#include "platform/engine/type_registry.hpp"

namespace zarn::tubeway2 {

bool TutorialStepCondition::Evaluate(const LevelGenerationComponent&, const SharedData& shared) const {
    // The further of the two counts: profile step 2 and run step 3 compare as 3.
    const std::int32_t step = std::max(shared.Profile->TutorialStep(), shared.Run->TutorialStep);
    return ComparsionUtilities::Compare(step, _value, _operation);
}

void TutorialStepCondition::reflect(plat::TypeBuilder<TutorialStepCondition>& t) {
    t.field("_operation", &TutorialStepCondition::_operation).field("_value", &TutorialStepCondition::_value);
}

}  // namespace zarn::tubeway2
