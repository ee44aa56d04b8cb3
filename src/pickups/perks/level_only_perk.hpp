#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "meta/model/gamedata/perks_collection.hpp"
#include "pickups/perks/i_perk.hpp"
#include "pickups/perks/perk_helpers.hpp"
#include "platform/ecs/world.hpp"

namespace zarn::tubeway2::Perks {

// A perk that only switches on, from the level of its record, by putting Marker on the player.
template <class Record, class Marker>
class LevelOnlyPerk : public IPerk {
public:
    std::string Title() const override { return PerkHelpers::TextKey(_keyWord, "title"); }
    std::string Description() const override { return PerkHelpers::TextKey(_keyWord, "description"); }
    std::optional<std::string> UpgradeElement() const override { return std::nullopt; }
    std::optional<std::string> GetUpgradeChange(const Gamedata::PerksCollection&, std::int32_t) const override {
        return std::nullopt;
    }
    common::DataTag DataTag() const override { return _dataTag; }
    std::optional<std::vector<const Gamedata::IUnlockLevel*>> GetUpgrades(
        const Gamedata::PerksCollection&) const override {
        return std::nullopt;
    }
    std::int32_t UnlockLevel(const Gamedata::PerksCollection& perks) const override {
        return PerkHelpers::RequireRecord(perks.*_field, _recordKey).Level;
    }
    void Use(const Gamedata::PerksCollection&, plat::ecs::World& world, plat::ecs::Entity player,
             SharedData&) const override {
        world.pool<Marker>().add(player);
    }

protected:
    using RecordField = std::optional<Record> Gamedata::PerksCollection::*;

    LevelOnlyPerk(std::string_view keyWord, std::string_view recordKey, RecordField field, common::DataTag dataTag)
        : _keyWord(keyWord), _recordKey(recordKey), _field(field), _dataTag(dataTag) {}

private:
    std::string_view _keyWord;
    std::string_view _recordKey;
    RecordField _field;
    common::DataTag _dataTag;
};

}  // namespace zarn::tubeway2::Perks
