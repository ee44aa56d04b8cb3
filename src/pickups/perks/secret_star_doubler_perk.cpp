/*
 * Ties the secret star doubler to its text key word, gamedata record and perk id through the
 * LevelOnlyPerk constructor; ToString returns the qualified class name.
 */
#include "pickups/perks/secret_star_doubler_perk.hpp"

#include "core/tags/data_tags.hpp"

namespace zarn::tubeway2::Perks {

SecretStarDoublerPerk::SecretStarDoublerPerk()
    : LevelOnlyPerk("secretStarDoubler", "secretStarDoubler", &Gamedata::PerksCollection::SecretStarDoubler,
                    common::DataTags::Perks::Ids_SecretStarDoubler) {}

std::string SecretStarDoublerPerk::ToString() const { return "zarn::tubeway2::Perks::SecretStarDoublerPerk"; }

}  // namespace zarn::tubeway2::Perks
