/*
 * Names the fields of TriggerComponent; Pool is marked NotAuthored, and TriggerComponentProvider
 * sets it at conversion.
 */
#include "level/model/triggers/trigger_component.hpp"

#include "platform/engine/type_registry.hpp"

namespace zarn::tubeway2 {

void TriggerComponent::reflect(plat::TypeBuilder<TriggerComponent>& t) {
    t.field("PickupObject", &TriggerComponent::PickupObject).field("Pool", &TriggerComponent::Pool, plat::NotAuthored);
}

}  // namespace zarn::tubeway2
