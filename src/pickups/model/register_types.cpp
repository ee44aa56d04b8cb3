#include "pickups/model/register_types.hpp"

#include "pickups/model/configs/coin_doubler_config.hpp"
#include "pickups/model/configs/magnet_pickup_config.hpp"
#include "pickups/model/configs/perk_reference_config.hpp"
#include "pickups/model/configs/secret_star_pick_up_config.hpp"
#include "pickups/model/level/enabled_component.hpp"
#include "platform/engine/type_registry.hpp"

namespace zarn::tubeway2::pickups_model {

void register_types(plat::TypeRegistry& registry) {
    registry.asset<MagnetPickupConfig>("MagnetPickupConfig");
    registry.asset<PerkReferenceConfig>("PerkReferenceConfig");
    registry.asset<CoinDoublerConfig>("CoinDoublerConfig");
    registry.asset<SecretStarPickUpConfig>("SecretStarPickUpConfig");
    registry.record<EnabledComponent>("EnabledComponent");
    registry.component<EnabledComponentProvider>("EnabledComponentProvider");
}

}  // namespace zarn::tubeway2::pickups_model
