/*
 * Makes the unique repetition's override depend on the repeater found among the parents, asked
 * anew at each call. Without a repeater the override does not apply and the themed spawn keeps its
 * tag.
 */
#include "level/content/themed_spawn_override.hpp"

#include "core/engine/behaviour_extension.hpp"
#include "level/content/repeater_data.hpp"
#include "platform/engine/type_registry.hpp"

namespace zarn::tubeway2 {

bool UniqueRepeaterThemedSpawnOverride::IsUseOverride() const {
    RepeaterData* repeater = nullptr;
    return BehaviourExtension::TryGetComponentInParent(*this, repeater) && repeater->IsUniqueIndex();
}

void UniqueRepeaterThemedSpawnOverride::reflect(plat::TypeBuilder<UniqueRepeaterThemedSpawnOverride>& t) {
    t.field("_overrideDataTag", &UniqueRepeaterThemedSpawnOverride::_overrideDataTag);
}

}  // namespace zarn::tubeway2
