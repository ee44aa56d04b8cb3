/*
 * Sets up the coins-to-board-charge perk on a player by copying the numbers of the latest upgrade
 * into a component. BoardChargeForCoinsSystem then reads that component each time it runs and
 * makes the grants.
 */
#include "pickups/perks/board_charge_for_coin.hpp"

#include "core/ecs/ecs_pool_extensions.hpp"
#include "core/tags/data_tags.hpp"
#include "pickups/model/perks/board_charge_for_coins_component.hpp"
#include "platform/base/format.hpp"
#include "platform/ecs/world.hpp"

namespace zarn::tubeway2::Perks {

BoardChargeForCoin::BoardChargeForCoin()
    : UpgradablePerk("boardChargeForCoins", "boardChargeForCoin", &Gamedata::PerksCollection::BoardChargeForCoin,
                     common::DataTags::Perks::Ids_BoardChargeForCoins) {}

void BoardChargeForCoin::Use(const Gamedata::PerksCollection& perks, plat::ecs::World& world, plat::ecs::Entity player,
                             SharedData& shared) const {
    // Fetched before the upgrade lookup, so the player has the component even when no upgrade is
    // found.
    BoardChargeForCoinsComponent& component =
        common::EcsPoolExtensions::GetOrAdd(world.pool<BoardChargeForCoinsComponent>(), player);
    Gamedata::PerkBoardChargeForCoinUpgrade upgrade;
    // Without an upgrade the component keeps its values; the system skips it while CoinsRequired
    // is 0.
    if (!LatestUpgrade(perks, shared, upgrade)) return;
    component.CoinsRequired = upgrade.CoinsRequired;
    component.BoardCharge = upgrade.BoardCharge;
}

std::string BoardChargeForCoin::ToString() const { return "Board Charge For Coin"; }

std::string BoardChargeForCoin::FormatChange(const Gamedata::PerkBoardChargeForCoinUpgrade& upgrade) const {
    // Shows the coins needed per grant, not the charge granted.
    return plat::format("{0}", upgrade.CoinsRequired);
}

}  // namespace zarn::tubeway2::Perks
