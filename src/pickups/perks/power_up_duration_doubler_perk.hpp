#pragma once

#include "meta/model/gamedata/perks/level_only_perks.hpp"
#include "pickups/model/perks/power_up_duration_doubler_component.hpp"
#include "pickups/perks/level_only_perk.hpp"

namespace zarn::tubeway2::Perks {

// Magnets and coin doublers last twice as long.
class PowerUpDurationDoublerPerk final
    : public LevelOnlyPerk<Gamedata::PowerUpDurationDoubler, PowerUpDurationDoublerComponent> {
public:
    PowerUpDurationDoublerPerk();

    std::string ToString() const override;
};

}  // namespace zarn::tubeway2::Perks
