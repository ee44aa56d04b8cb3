/*
 * Registers the two authored lists by name and leaves spawning entirely to the base node.
 */
#include "level/content/collider_behaviour_data.hpp"

#include "platform/engine/type_registry.hpp"

namespace zarn::tubeway2 {

void ColliderBehaviourData::reflect(plat::TypeBuilder<ColliderBehaviourData>& t) {
    t.field("_conditions", &ColliderBehaviourData::_conditions).field("_effects", &ColliderBehaviourData::_effects);
}

}  // namespace zarn::tubeway2
