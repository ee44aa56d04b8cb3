/*
 * Registers the coin pickup provider under the name that data files use, with
 * CheckProviderIsConverted as the content rule for it.
 */
#include "pickups/register_types.hpp"

#include "level/model/conversion/converted_provider_check.hpp"
#include "pickups/coins/coin_pickup_component_provider.hpp"
#include "platform/engine/type_registry.hpp"

namespace zarn::tubeway2::pickups {

void register_types(plat::TypeRegistry& registry) {
    registry.component<CoinPickupComponentProvider>("CoinPickupComponentProvider").content_rule =
        &CheckProviderIsConverted;
}

}  // namespace zarn::tubeway2::pickups
