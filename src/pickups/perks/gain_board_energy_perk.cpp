/*
 * Sets up timed board energy for a player. Use adds the timer component and fills it from the
 * upgrade that LatestUpgrade reports, while FormatChange words the same interval for display.
 */
#include "pickups/perks/gain_board_energy_perk.hpp"

#include "core/tags/data_tags.hpp"
#include "pickups/model/perks/gain_board_energy_perk_component.hpp"
#include "platform/base/format.hpp"
#include "platform/ecs/world.hpp"

namespace zarn::tubeway2::Perks {

GainBoardEnergyPerk::GainBoardEnergyPerk()
    : UpgradablePerk("gainBoardEnergy", "gainBoardEnergy", &Gamedata::PerksCollection::GainBoardEnergy,
                     common::DataTags::Perks::Ids_GainBoardEnergy) {}

void GainBoardEnergyPerk::Use(const Gamedata::PerksCollection& perks, plat::ecs::World& world, plat::ecs::Entity player,
                              SharedData& shared) const {
    GainBoardEnergyPerkComponent& component = world.pool<GainBoardEnergyPerkComponent>().add(player);
    Gamedata::GainBoardEnergyUpgrade upgrade;
    // The component is already on the player at this point, so without an upgrade it stays there
    // with its own default values.
    if (!LatestUpgrade(perks, shared, upgrade)) return;
    component.Interval = upgrade.Interval;
    component.EnergyOverTime = upgrade.EnergyOverTime;
}

std::string GainBoardEnergyPerk::ToString() const { return "zarn::tubeway2::Perks::GainBoardEnergyPerk"; }

std::string GainBoardEnergyPerk::FormatChange(const Gamedata::GainBoardEnergyUpgrade& upgrade) const {
    // The leading space is part of the text: an interval of 5 reads " 5 s".
    return plat::format(" {0} s", upgrade.Interval);
}

}  // namespace zarn::tubeway2::Perks
