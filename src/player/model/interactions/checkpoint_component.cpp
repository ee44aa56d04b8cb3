/*
 * Registers the single field of each of two components, the checkpoint's transform and the switch
 * for rewinding, with the type registry.
 */
#include "player/model/interactions/checkpoint_component.hpp"

#include "platform/engine/type_registry.hpp"

namespace zarn::tubeway2 {

void CheckpointComponent::reflect(plat::TypeBuilder<CheckpointComponent>& t) {
    t.field("Transform", &CheckpointComponent::Transform);
}

void RewindMechanicsComponent::reflect(plat::TypeBuilder<RewindMechanicsComponent>& t) {
    t.field("Add", &RewindMechanicsComponent::Add);
}

}  // namespace zarn::tubeway2
