/*
 * Names the fields of TriggerEntity; Entity is marked NotAuthored, and
 * TriggerEntityComponentProvider writes it at conversion.
 */
#include "level/model/triggers/trigger_entity.hpp"

#include "platform/engine/type_registry.hpp"

namespace zarn::tubeway2 {

void TriggerEntity::reflect(plat::TypeBuilder<TriggerEntity>& t) {
    t.field("Entity", &TriggerEntity::Entity, plat::NotAuthored).field("RemoveOnExit", &TriggerEntity::RemoveOnExit);
}

}  // namespace zarn::tubeway2
