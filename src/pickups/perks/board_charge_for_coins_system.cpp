/*
 * Compares the run's coin total with the coins each perk has already paid out for, and pushes
 * board charge for the difference.
 */
#include "pickups/perks/board_charge_for_coins_system.hpp"

#include <cstdint>

#include "core/ecs/ecs_pool_extensions.hpp"
#include "core/tags/data_tags.hpp"
#include "pickups/model/events/board_charge_pickuped_up.hpp"

namespace zarn::tubeway2 {

void BoardChargeForCoinsSystem::run(plat::ecs::Systems&) {
    // The run's coins as the run data took them at the end of the previous frame.
    const std::int32_t coins = _shared->Run->Coins;
    for (const plat::ecs::Entity e : _perks) {
        BoardChargeForCoinsComponent& perk = _perkPool->get(e);
        // Guards the division below against zero.
        if (perk.CoinsRequired == 0) continue;
        // Whole grants only: with 250 coins, 100 counted and 60 required, 150 / 60 gives 2 grants,
        // CoinsCounted becomes 220 and 30 coins carry over.
        const std::int32_t grants = (coins - perk.CoinsCounted) / perk.CoinsRequired;
        if (grants <= 0) continue;
        _shared->Events.Push(BoardChargePickupedUp{grants * perk.BoardCharge});
        perk.CoinsCounted += grants * perk.CoinsRequired;
        // One perk event per frame, however many grants it covers.
        common::EcsPoolExtensions::GetOrAdd(*_perkEvents, e)
            .Push(PerkTriggeredEvent{common::DataTags::Perks::Ids_BoardChargeForCoins});
    }
}

}  // namespace zarn::tubeway2
