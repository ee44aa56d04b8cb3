/*
 * Tests the run's bounce counter against an authored value; the level state plays no part in the
 * answer.
 */
#include "level/conditions/bounced_condition.hpp"

#include "bootstrap/model/shared_data.hpp"
#include "platform/engine/type_registry.hpp"

namespace zarn::tubeway2 {

bool BouncedCondition::Evaluate(const LevelGenerationComponent&, const SharedData& shared) const {
    // The counter is the left operand; Run is dereferenced unchecked, so it must be set.
    return ComparsionUtilities::Compare(shared.Run->BouncedTimes, _value, _operation);
}

void BouncedCondition::reflect(plat::TypeBuilder<BouncedCondition>& t) {
    t.field("_operation", &BouncedCondition::_operation).field("_value", &BouncedCondition::_value);
}

}  // namespace zarn::tubeway2
