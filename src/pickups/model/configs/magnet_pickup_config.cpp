/*
 * Describes the magnet's four authored fields to the type registry. InHandMagnet starts null, and
 * Duration and Radius start at zero, until values are loaded.
 */
#include "pickups/model/configs/magnet_pickup_config.hpp"

#include "platform/assets/asset_ref.hpp"
#include "platform/assets/builtin_assets.hpp"
#include "platform/engine/type_registry.hpp"

namespace zarn::tubeway2 {

void MagnetPickupConfig::reflect(plat::TypeBuilder<MagnetPickupConfig>& t) {
    t.field("InHandMagnet", &MagnetPickupConfig::InHandMagnet)
        .field("AttachPoint", &MagnetPickupConfig::AttachPoint)
        .field("Duration", &MagnetPickupConfig::Duration)
        .field("Radius", &MagnetPickupConfig::Radius);
}

}  // namespace zarn::tubeway2
