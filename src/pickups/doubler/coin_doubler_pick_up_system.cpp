/*
 * Leaves at most one request per player, however many pickups are touched or requests still
 * waiting.
 */
#include "pickups/doubler/coin_doubler_pick_up_system.hpp"

namespace zarn::tubeway2 {

void CoinDoublerPickUpSystem::run(plat::ecs::Systems&) {
    for ([[maybe_unused]] const plat::ecs::Entity pickup : _touched)
        for (const plat::ecs::Entity player : _players)
            if (!_requests->has(player)) _requests->add(player);
}

}  // namespace zarn::tubeway2
