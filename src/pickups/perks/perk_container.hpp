#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "core/tags/data_tag.hpp"
#include "meta/model/gamedata/dasher.hpp"
#include "meta/model/gamedata/perks_collection.hpp"
#include "pickups/perks/i_perk.hpp"
#include "platform/assets/builtin_assets.hpp"
#include "platform/engine/object.hpp"

namespace zarn::tubeway2 {

// The perk kinds by id, one shared instance each, and the icons of the perks of the current
// run. Main thread only.
class PerkContainer {
public:
    using PerkMap = std::unordered_map<common::DataTag, std::shared_ptr<const tubeway2::Perks::IPerk>>;
    using IconMap = std::unordered_map<common::DataTag, plat::Handle<plat::Sprite>>;

    // Built on first use, never changed.
    static const PerkMap& Perks();
    // The perk of the id; null for an id no perk kind has.
    static const tubeway2::Perks::IPerk* TryGetValue(common::DataTag id);
    // A copy of the dasher's perk ids in ascending order of unlock level (equal levels in no
    // fixed order). An id no perk kind has throws KeyNotFoundException naming it.
    static std::vector<std::int32_t> GetSortedPerksForPlayer(const Gamedata::Dasher& dasher,
                                                             const Gamedata::PerksCollection& perks);
    // Filled when a run's perks are prepared, emptied when they are released.
    static IconMap& PerkIconsMap();
};

}  // namespace zarn::tubeway2
