/*
 * Declares the perk that equips a player to earn extra boards by distance.
 */
#pragma once

#include "meta/model/gamedata/perks/board_charge_with_powerup.hpp"
#include "pickups/perks/upgradable_perk.hpp"

namespace zarn::tubeway2::Perks {

// Turns distance run under a power-up into an extra board.
class BoardChargeWithPowerupPerk final
    : public UpgradablePerk<Gamedata::BoardChargeWithPowerup, Gamedata::BoardChargeWithPowerupUpgrade> {
public:
    BoardChargeWithPowerupPerk();

    // Adds the component that BoardChargeWithPowerupPerkSystem looks for; the distance itself is
    // counted there, not here.
    void Use(const Gamedata::PerksCollection& perks, plat::ecs::World& world, plat::ecs::Entity player,
             SharedData& shared) const override;
    std::string ToString() const override;

protected:
    // Text for one upgrade level, built from its Units.
    std::string FormatChange(const Gamedata::BoardChargeWithPowerupUpgrade& upgrade) const override;
};

}  // namespace zarn::tubeway2::Perks
