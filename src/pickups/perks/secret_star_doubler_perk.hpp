/*
 * Declares a perk that pairs the SecretStarDoubler record with SecretStarDoublerPerkComponent
 * through LevelOnlyPerk, adding just a constructor and its own ToString.
 */
#pragma once

#include "meta/model/gamedata/perks/level_only_perks.hpp"
#include "pickups/model/perks/secret_star_doubler_perk_component.hpp"
#include "pickups/perks/level_only_perk.hpp"

namespace zarn::tubeway2::Perks {

// Secret stars count twice.
class SecretStarDoublerPerk final : public LevelOnlyPerk<Gamedata::SecretStarDoubler, SecretStarDoublerPerkComponent> {
public:
    SecretStarDoublerPerk();

    std::string ToString() const override;
};

}  // namespace zarn::tubeway2::Perks
