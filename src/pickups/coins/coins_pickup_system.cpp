/*
 * Pushes one event per touched coin and changes nothing on the coin.
 */
#include "pickups/coins/coins_pickup_system.hpp"

#include <cstdint>

#include "pickups/model/events/coin_picked_up.hpp"

namespace zarn::tubeway2 {

void CoinsPickupSystem::run(plat::ecs::Systems&) {
    for (const plat::ecs::Entity e : _touched) {
        const CoinPickupComponent& coin = _coins->get(e);
        const MultiplierComponent* multiplier = _multipliers->try_get(e);
        // Without a multiplier the coin counts once; worth 5 with multiplier 2 gives 10.
        const std::int32_t m = multiplier ? multiplier->Multiplier : 1;
        _shared->Events.Push(CoinPickedUp{coin.CoinWorth * m, coin.IsGrounded});
    }
}

}  // namespace zarn::tubeway2
