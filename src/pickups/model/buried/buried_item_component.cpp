/*
 * Describes the buried patch's fields to the type registry, including the nested choice of
 * contents.
 */
#include "pickups/model/buried/buried_item_component.hpp"

#include "platform/engine/type_registry.hpp"

namespace zarn::tubeway2 {

// Each name is paired by hand with its member, so a field added to the struct stays unknown to the
// registry until it is listed here.
void BuriedItemComponent::reflect(plat::TypeBuilder<BuriedItemComponent>& t) {
    t.field("StartOffset", &BuriedItemComponent::StartOffset)
        .field("MinSpawnDistance", &BuriedItemComponent::MinSpawnDistance)
        .field("MaxSpawnDistance", &BuriedItemComponent::MaxSpawnDistance)
        .field("MaxSpawnHeight", &BuriedItemComponent::MaxSpawnHeight)
        .field("SpawnInDuration", &BuriedItemComponent::SpawnInDuration)
        .field("MagnetizeSpeed", &BuriedItemComponent::MagnetizeSpeed)
        .field("Graphics", &BuriedItemComponent::Graphics)
        .field("BuriedPatch", &BuriedItemComponent::BuriedPatch);
}

}  // namespace zarn::tubeway2
