/*
 * Declares the perk that equips a player for coin-based board charge.
 */
#pragma once

#include "meta/model/gamedata/perks/perk_board_charge_for_coin.hpp"
#include "pickups/perks/upgradable_perk.hpp"

namespace zarn::tubeway2::Perks {

// Turns the run's coins into board charge.
class BoardChargeForCoin final
    : public UpgradablePerk<Gamedata::PerkBoardChargeForCoin, Gamedata::PerkBoardChargeForCoinUpgrade> {
public:
    BoardChargeForCoin();

    // Runs as setup only: it writes the perk's numbers to the player's component, and
    // BoardChargeForCoinsSystem does the counting during the run.
    void Use(const Gamedata::PerksCollection& perks, plat::ecs::World& world, plat::ecs::Entity player,
             SharedData& shared) const override;
    std::string ToString() const override;

protected:
    // Text for one upgrade level, built from its CoinsRequired.
    std::string FormatChange(const Gamedata::PerkBoardChargeForCoinUpgrade& upgrade) const override;
};

}  // namespace zarn::tubeway2::Perks
