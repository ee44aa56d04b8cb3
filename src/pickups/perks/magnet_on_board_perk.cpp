/*
 * Gives the player two components: one that makes MagnetOnBoardPerkSystem pick the player up when
 * a board ride starts, and a magnet modifier that carries the extra duration of the current
 * upgrade.
 */
#include "pickups/perks/magnet_on_board_perk.hpp"

#include "core/tags/data_tags.hpp"
#include "pickups/model/perks/magnet_modifier_component.hpp"
#include "pickups/model/perks/magnet_on_board_perk_component.hpp"
#include "platform/base/format.hpp"
#include "platform/ecs/world.hpp"

namespace zarn::tubeway2::Perks {

MagnetOnBoardPerk::MagnetOnBoardPerk()
    : UpgradablePerk("magnetOnBoard", "magnetOnBoard", &Gamedata::PerksCollection::MagnetOnBoard,
                     common::DataTags::Perks::Ids_MagnetOnBoard) {}

void MagnetOnBoardPerk::Use(const Gamedata::PerksCollection& perks, plat::ecs::World& world, plat::ecs::Entity player,
                            SharedData& shared) const {
    // The system's filter requires this component, so it is added whether or not an upgrade is
    // found.
    world.pool<MagnetOnBoardPerkComponent>().add(player);
    MagnetModifierComponent& modifier = world.pool<MagnetModifierComponent>().add(player);
    Gamedata::PerkMagnetOnBoardUpgrade upgrade;
    // Without an upgrade the modifier keeps its default increase.
    if (LatestUpgrade(perks, shared, upgrade)) modifier.DurationIncrease = upgrade.DurationIncrease;
}

std::string MagnetOnBoardPerk::ToString() const { return "Magnet On Board"; }

std::string MagnetOnBoardPerk::FormatChange(const Gamedata::PerkMagnetOnBoardUpgrade& upgrade) const {
    // An increase of 3 reads "+3".
    return plat::format("+{0}", upgrade.DurationIncrease);
}

}  // namespace zarn::tubeway2::Perks
