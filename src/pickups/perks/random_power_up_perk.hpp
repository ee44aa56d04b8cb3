#pragma once

#include "meta/model/gamedata/perks/random_power_up.hpp"
#include "pickups/perks/upgradable_perk.hpp"

namespace zarn::tubeway2 {

// Hands out a free power-up, drawn by weight, every set distance.
class RandomPowerUpPerk final : public Perks::UpgradablePerk<Gamedata::RandomPowerUp, Gamedata::RandomPowerUpUpgrade> {
public:
    RandomPowerUpPerk();

    void Use(const Gamedata::PerksCollection& perks, plat::ecs::World& world, plat::ecs::Entity player,
             SharedData& shared) const override;
    std::string ToString() const override;

protected:
    std::string FormatChange(const Gamedata::RandomPowerUpUpgrade& upgrade) const override;
};

}  // namespace zarn::tubeway2
