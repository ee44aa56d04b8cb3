/*
 * Describes the key's single authored field, its worth, to the type registry.
 */
#include "pickups/model/keys/key_pickup_component.hpp"

#include "platform/engine/type_registry.hpp"

namespace zarn::tubeway2 {

void KeyPickupComponent::reflect(plat::TypeBuilder<KeyPickupComponent>& t) {
    t.field("KeyWorth", &KeyPickupComponent::KeyWorth);
}

}  // namespace zarn::tubeway2
