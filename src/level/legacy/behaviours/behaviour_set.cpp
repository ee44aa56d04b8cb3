/*
 * Gathers the ActorBehaviours of an object's hierarchy in Validate and runs them in that order.
 */
#include "level/legacy/behaviours/behaviour_set.hpp"

#include "level/legacy/behaviours/actor_behaviour.hpp"
#include "platform/engine/type_registry.hpp"

namespace zarn::gamecore {

void BehaviourSet::Process(DataContainer& data, float deltaTime) {
    // Nothing is caught here, so a throw skips the remaining behaviours of this set for this run.
    for (const plat::Handle<ActorBehaviour>& behaviour : _behaviours) behaviour->Process(data, deltaTime);
}

void BehaviourSet::Validate() {
    _behaviours.clear();
    for (ActorBehaviour* behaviour : owner().get_components_in_children<ActorBehaviour>(true)) {
        _behaviours.emplace_back(behaviour);
        // Each behaviour also fills its own condition and effect lists.
        behaviour->Validate();
    }
}

void BehaviourSet::reflect(plat::TypeBuilder<BehaviourSet>& t) { t.field("_behaviours", &BehaviourSet::_behaviours); }

}  // namespace zarn::gamecore
