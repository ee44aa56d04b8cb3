/*
 * Tests one bool record against an expected state; Get makes a missing record as false, so an
 * unset tag passes only when _state is false.
 */
#include "level/legacy/conditions/bool_condition.hpp"

#include "level/legacy/data/data_container.hpp"
#include "level/legacy/data/data_kinds.hpp"
#include "platform/engine/type_registry.hpp"

namespace zarn::gamecore {

bool BoolCondition::Evaluate(DataContainer& data) const { return data.Get<BoolData>(_tag.Id()).Value == _state; }

void BoolCondition::reflect(plat::TypeBuilder<BoolCondition>& t) {
    t.field("_tag", &BoolCondition::_tag).field("_state", &BoolCondition::_state);
}

}  // namespace zarn::gamecore
