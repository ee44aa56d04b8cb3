/*
 * Sets up the distance-under-power-up perk by putting its component, with the latest upgrade's
 * Units, on the player. BoardChargeWithPowerupPerkSystem fills and empties the count during the
 * run.
 */
#include "pickups/perks/board_charge_with_powerup_perk.hpp"

#include "core/tags/data_tags.hpp"
#include "pickups/model/perks/board_charge_with_powerup_perk_component.hpp"
#include "platform/base/format.hpp"
#include "platform/ecs/world.hpp"

namespace zarn::tubeway2::Perks {

BoardChargeWithPowerupPerk::BoardChargeWithPowerupPerk()
    : UpgradablePerk("boardChargeWithPowerup", "boardChargeWithPowerup",
                     &Gamedata::PerksCollection::BoardChargeWithPowerup,
                     common::DataTags::Perks::Ids_BoardChargeWithPowerup) {}

void BoardChargeWithPowerupPerk::Use(const Gamedata::PerksCollection& perks, plat::ecs::World& world,
                                     plat::ecs::Entity player, SharedData& shared) const {
    // Uses a plain add where BoardChargeForCoin uses GetOrAdd, so this relies on the player not
    // having the component yet.
    BoardChargeWithPowerupPerkComponent& component = world.pool<BoardChargeWithPowerupPerkComponent>().add(player);
    Gamedata::BoardChargeWithPowerupUpgrade upgrade;
    // When no upgrade is found the component stays on the player with its default Units.
    if (LatestUpgrade(perks, shared, upgrade)) component.Units = upgrade.Units;
}

std::string BoardChargeWithPowerupPerk::ToString() const { return "Board Charge With Powerup"; }

std::string BoardChargeWithPowerupPerk::FormatChange(const Gamedata::BoardChargeWithPowerupUpgrade& upgrade) const {
    // Units is the distance to run for one extra board, so a smaller number is the better upgrade.
    return plat::format("{0}", upgrade.Units);
}

}  // namespace zarn::tubeway2::Perks
