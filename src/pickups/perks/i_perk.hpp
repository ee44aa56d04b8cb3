#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/tags/data_tag.hpp"
#include "platform/ecs/entity.hpp"

namespace plat::ecs {
class World;
}

namespace zarn::tubeway2 {
struct SharedData;
namespace Gamedata {
struct PerksCollection;
class IUnlockLevel;
}  // namespace Gamedata
}  // namespace zarn::tubeway2

namespace zarn::tubeway2::Perks {

// One kind of perk: how it is named and shown, from which dasher level it acts, and the
// components it puts on the player when a run starts. One shared instance per kind.
class IPerk {
public:
    virtual ~IPerk() = default;

    // The texts in the current language (Localization.GetString of the keys
    // "perks.<keyWord>.title", ".description" and ".upgrade_param"); "null" before start-up has
    // installed the localization system.
    virtual std::string Title() const = 0;
    virtual std::string Description() const = 0;
    // The name of the value that upgrades change; none for the perks that only switch on.
    virtual std::optional<std::string> UpgradeElement() const = 0;
    // The changing value of the upgrade entry at index, formatted for display; none for the
    // perks that only switch on and for an absent entry. ArgumentOutOfRangeException for an
    // index outside the entries.
    virtual std::optional<std::string> GetUpgradeChange(const Gamedata::PerksCollection& perks,
                                                        std::int32_t index) const = 0;
    virtual common::DataTag DataTag() const = 0;
    // The upgrade entries (null for an absent one), pointing into perks; none for the perks
    // that only switch on.
    virtual std::optional<std::vector<const Gamedata::IUnlockLevel*>> GetUpgrades(
        const Gamedata::PerksCollection& perks) const = 0;
    // The dasher level from which the perk acts. InvalidOperationException when perks lacks
    // the perk's record.
    virtual std::int32_t UnlockLevel(const Gamedata::PerksCollection& perks) const = 0;
    bool IsUnlocked(const Gamedata::PerksCollection& perks, std::int32_t level) const {
        return level >= UnlockLevel(perks);
    }
    // Puts the perk's components on the player, tuned for the current dasher's level. Meant to
    // run once per player: the perks that add a component fail on a second call.
    virtual void Use(const Gamedata::PerksCollection& perks, plat::ecs::World& world, plat::ecs::Entity player,
                     SharedData& shared) const = 0;
    virtual std::string ToString() const = 0;
};

}  // namespace zarn::tubeway2::Perks
