/*
 * Registers the name and the asset reference of a scheduler entry with the type registry, under
 * the names of the members.
 */
#include "level/model/level_scheduler_config_named_reference.hpp"

#include "platform/engine/type_registry.hpp"

namespace zarn::tubeway2 {

void LevelSchedulerConfigNamedReference::reflect(plat::TypeBuilder<LevelSchedulerConfigNamedReference>& t) {
    t.field("Name", &LevelSchedulerConfigNamedReference::Name)
        .field("Reference", &LevelSchedulerConfigNamedReference::Reference);
}

}  // namespace zarn::tubeway2
