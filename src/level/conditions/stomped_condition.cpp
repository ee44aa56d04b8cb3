/*
 * Tests the run's stomp counter against an authored value, independently of the level state.
 */
#include "level/conditions/stomped_condition.hpp"

#include "bootstrap/model/shared_data.hpp"
#include "platform/engine/type_registry.hpp"

namespace zarn::tubeway2 {

bool StompedCondition::Evaluate(const LevelGenerationComponent&, const SharedData& shared) const {
    // The run's data must be set, since it is read without a null check.
    return ComparsionUtilities::Compare(shared.Run->StompedTimes, _value, _operation);
}

void StompedCondition::reflect(plat::TypeBuilder<StompedCondition>& t) {
    t.field("_value", &StompedCondition::_value).field("_operation", &StompedCondition::_operation);
}

}  // namespace zarn::tubeway2
