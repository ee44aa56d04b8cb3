/*
 * Applies the board multiplier perk once, at setup, by raising the multiplier in the player's
 * board config. It also marks the player, so that BoardIncreaseMultiplierPerkSystem can announce
 * the perk on rides.
 */
#include "pickups/perks/board_multiplier_increase_perk.hpp"

#include "core/ecs/ecs_pool_extensions.hpp"
#include "core/tags/data_tags.hpp"
#include "pickups/model/boards/player_board_config_component.hpp"
#include "pickups/model/perks/board_multiplier_increase_component.hpp"
#include "platform/base/format.hpp"
#include "platform/ecs/world.hpp"

namespace zarn::tubeway2::Perks {

BoardMultiplierIncreasePerk::BoardMultiplierIncreasePerk()
    : UpgradablePerk("boardMultiplierIncrease", "boardMultiplierIncrease",
                     &Gamedata::PerksCollection::BoardMultiplierIncrease,
                     common::DataTags::Perks::Ids_BoardMultiplierIncrease) {}

void BoardMultiplierIncreasePerk::Use(const Gamedata::PerksCollection& perks, plat::ecs::World& world,
                                      plat::ecs::Entity player, SharedData& shared) const {
    Gamedata::BoardMultiplierIncreaseUpgrade upgrade;
    // Leaves before any change, so a player without an upgrade gets neither the increase nor the
    // marker.
    if (!LatestUpgrade(perks, shared, upgrade)) return;
    // Adds to the value already there: a multiplier of 2 with an Increase of 1 becomes 3. A later
    // plain assignment to Multiplier would lose the increase, and a repeated Use would add it
    // again.
    common::EcsPoolExtensions::GetOrAdd(world.pool<PlayerBoardConfigComponent>(), player).Multiplier +=
        upgrade.Increase;
    world.pool<BoardMultiplierIncreaseComponent>().add(player);
}

std::string BoardMultiplierIncreasePerk::ToString() const { return "Board Multiplier Increase"; }

std::string BoardMultiplierIncreasePerk::FormatChange(const Gamedata::BoardMultiplierIncreaseUpgrade& upgrade) const {
    // The plus sign shows that the value is added, not a factor.
    return plat::format("+{0}", upgrade.Increase);
}

}  // namespace zarn::tubeway2::Perks
