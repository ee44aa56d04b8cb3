/*
 * Names the duration doubler's texts, gamedata record and id; LevelOnlyPerk does the rest, adding
 * the marker component on Use. The doubling itself is not done here.
 */
#include "pickups/perks/power_up_duration_doubler_perk.hpp"

#include "core/tags/data_tags.hpp"

namespace zarn::tubeway2::Perks {

PowerUpDurationDoublerPerk::PowerUpDurationDoublerPerk()
    : LevelOnlyPerk("powerUpDurationDoubler", "powerUpDurationDoubler",
                    &Gamedata::PerksCollection::PowerUpDurationDoubler,
                    common::DataTags::Perks::Ids_PowerUpDurationDoubler) {}

std::string PowerUpDurationDoublerPerk::ToString() const { return "Power Up Duration Doubler"; }

}  // namespace zarn::tubeway2::Perks
