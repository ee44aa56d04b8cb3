/*
 * Groups effects behind conditions, so that one effect in a list can itself apply several, in list
 * order.
 */
#include "level/legacy/effects/sub_effect.hpp"

#include "level/legacy/behaviours/condition.hpp"
#include "platform/engine/type_registry.hpp"

namespace zarn::gamecore {

void SubEffect::Apply(DataContainer& data, float deltaTime) const {
    bool hold = true;
    // The call stands left of && so that it runs even after a condition has failed. An empty list
    // leaves hold true.
    for (const plat::Handle<Condition>& condition : _conditions) hold = condition->Evaluate(data) && hold;
    if (!hold) return;
    for (const plat::Handle<Effect>& effect : _effects) effect->Apply(data, deltaTime);
}

void SubEffect::reflect(plat::TypeBuilder<SubEffect>& t) {
    t.field("_conditions", &SubEffect::_conditions).field("_effects", &SubEffect::_effects);
}

}  // namespace zarn::gamecore
