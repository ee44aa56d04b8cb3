/*
 * Names the one field of TriggerEntityComponent, the handle its provider resolves before
 * converting.
 */
#include "level/model/triggers/trigger_entity_component.hpp"

#include "platform/engine/type_registry.hpp"

namespace zarn::tubeway2 {

void TriggerEntityComponent::reflect(plat::TypeBuilder<TriggerEntityComponent>& t) {
    t.field("TriggerEntity", &TriggerEntityComponent::TriggerEntity);
}

}  // namespace zarn::tubeway2
