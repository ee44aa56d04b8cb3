/*
 * Registers the coin sack's settings with the engine's type registry, each under its member's
 * name.
 */
#include "pickups/model/sacks/coin_sack_pickup_component.hpp"

#include "platform/assets/asset_ref.hpp"
#include "platform/assets/builtin_assets.hpp"
#include "platform/engine/type_registry.hpp"

namespace zarn::tubeway2 {

void CoinSackPickupComponent::reflect(plat::TypeBuilder<CoinSackPickupComponent>& t) {
    // The names are plain strings, so renaming a member does not rename its registered field, and
    // a member added to the struct stays unregistered until it gets its own entry in this chain.
    t.field("Count", &CoinSackPickupComponent::Count)
        .field("CoinWorth", &CoinSackPickupComponent::CoinWorth)
        .field("ExplosionCoin", &CoinSackPickupComponent::ExplosionCoin)
        .field("ExplosionDistance", &CoinSackPickupComponent::ExplosionDistance)
        .field("ExplosionDuration", &CoinSackPickupComponent::ExplosionDuration)
        .field("ExplosionVariance", &CoinSackPickupComponent::ExplosionVariance)
        .field("ExplosionCurve", &CoinSackPickupComponent::ExplosionCurve)
        .field("Bounds", &CoinSackPickupComponent::Bounds)
        .field("YTargetOffset", &CoinSackPickupComponent::YTargetOffset);
}

}  // namespace zarn::tubeway2
