#pragma once

#include "meta/model/gamedata/perks/board_multiplier_increase.hpp"
#include "pickups/perks/upgradable_perk.hpp"

namespace zarn::tubeway2::Perks {

// Raises the score multiplier of board rides; does nothing below its first upgrade.
class BoardMultiplierIncreasePerk final
    : public UpgradablePerk<Gamedata::BoardMultiplierIncrease, Gamedata::BoardMultiplierIncreaseUpgrade> {
public:
    BoardMultiplierIncreasePerk();

    void Use(const Gamedata::PerksCollection& perks, plat::ecs::World& world, plat::ecs::Entity player,
             SharedData& shared) const override;
    std::string ToString() const override;

protected:
    std::string FormatChange(const Gamedata::BoardMultiplierIncreaseUpgrade& upgrade) const override;
};

}  // namespace zarn::tubeway2::Perks
