/*
 * Describes the coin's two fields to the type registry; IsGrounded is marked NotAuthored because
 * conversion sets it.
 */
#include "pickups/model/coins/coin_pickup_component.hpp"

#include "platform/engine/type_registry.hpp"

namespace zarn::tubeway2 {

void CoinPickupComponent::reflect(plat::TypeBuilder<CoinPickupComponent>& t) {
    t.field("CoinWorth", &CoinPickupComponent::CoinWorth)
        .field("IsGrounded", &CoinPickupComponent::IsGrounded, plat::NotAuthored);
}

}  // namespace zarn::tubeway2
