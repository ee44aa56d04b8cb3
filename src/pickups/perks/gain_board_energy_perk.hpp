/*
 * Declares the perk that prepares timed board energy: Use writes the tuned interval and amount to
 * the player, and FormatChange turns the interval into the text shown for an upgrade.
 */
#pragma once

#include "meta/model/gamedata/perks/gain_board_energy.hpp"
#include "pickups/perks/upgradable_perk.hpp"

namespace zarn::tubeway2::Perks {

// Adds board energy on a timer.
class GainBoardEnergyPerk final : public UpgradablePerk<Gamedata::GainBoardEnergy, Gamedata::GainBoardEnergyUpgrade> {
public:
    GainBoardEnergyPerk();

    void Use(const Gamedata::PerksCollection& perks, plat::ecs::World& world, plat::ecs::Entity player,
             SharedData& shared) const override;
    std::string ToString() const override;

protected:
    std::string FormatChange(const Gamedata::GainBoardEnergyUpgrade& upgrade) const override;
};

}  // namespace zarn::tubeway2::Perks
