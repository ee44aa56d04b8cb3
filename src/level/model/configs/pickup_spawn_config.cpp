/*
 * Registers the pickup list and its entries under their field names for loading, and supplies a
 * coin tag as the fallback, which is static and so is the same for every configuration.
 */
#include "level/model/configs/pickup_spawn_config.hpp"

#include "core/tags/data_tags.hpp"
#include "platform/engine/type_registry.hpp"

namespace zarn::tubeway2 {

common::DataTag PickupSpawnConfig::FallbackPickupTag() { return common::DataTags::Themed::PickupCoin; }

void PickupSpawnConfig::PickupSpawn::reflect(plat::TypeBuilder<PickupSpawn>& t) {
    t.field("_weight", &PickupSpawn::_weight)
        .field("_dataTag", &PickupSpawn::_dataTag)
        .field("_minDistanceBetween", &PickupSpawn::_minDistanceBetween);
}

void PickupSpawnConfig::reflect(plat::TypeBuilder<PickupSpawnConfig>& t) {
    t.field("_pickupSpawns", &PickupSpawnConfig::_pickupSpawns);
}

}  // namespace zarn::tubeway2
