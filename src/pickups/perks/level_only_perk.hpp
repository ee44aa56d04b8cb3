/*
 * Base for perks without upgrades: the upgrade queries all answer with nullopt, the unlock level
 * comes straight from the gamedata record, and Use adds an empty-handed Marker that other code can
 * filter on.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "pickups/perks/record_perk.hpp"
#include "platform/ecs/world.hpp"

namespace zarn::tubeway2::Perks {

// A perk that only switches on, from the level of its record, by putting Marker on the player.
template <class Record, class Marker>
class LevelOnlyPerk : public RecordPerk<Record> {
public:
    std::optional<std::string> UpgradeElement() const override { return std::nullopt; }
    std::optional<std::string> GetUpgradeChange(const Gamedata::PerksCollection&, std::int32_t) const override {
        return std::nullopt;
    }
    std::optional<std::vector<const Gamedata::IUnlockLevel*>> GetUpgrades(
        const Gamedata::PerksCollection&) const override {
        return std::nullopt;
    }
    std::int32_t UnlockLevel(const Gamedata::PerksCollection& perks) const override {
        // The base depends on the template parameter, so RecordOf is found only through this->.
        return this->RecordOf(perks).Level;
    }
    void Use(const Gamedata::PerksCollection&, plat::ecs::World& world, plat::ecs::Entity player,
             SharedData&) const override {
        // Does not check the level itself; the caller asks IsUnlocked first.
        world.pool<Marker>().add(player);
    }

protected:
    using RecordPerk<Record>::RecordPerk;
};

}  // namespace zarn::tubeway2::Perks
