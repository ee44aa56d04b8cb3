#pragma once

#include "meta/model/gamedata/perks/perk_magnet_on_board.hpp"
#include "pickups/perks/upgradable_perk.hpp"

namespace zarn::tubeway2::Perks {

// Starts the magnet when a board is activated, and lengthens it.
class MagnetOnBoardPerk final : public UpgradablePerk<Gamedata::PerkMagnetOnBoard, Gamedata::PerkMagnetOnBoardUpgrade> {
public:
    MagnetOnBoardPerk();

    void Use(const Gamedata::PerksCollection& perks, plat::ecs::World& world, plat::ecs::Entity player,
             SharedData& shared) const override;
    std::string ToString() const override;

protected:
    std::string FormatChange(const Gamedata::PerkMagnetOnBoardUpgrade& upgrade) const override;
};

}  // namespace zarn::tubeway2::Perks
