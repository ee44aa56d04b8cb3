#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "localization/model/localization.hpp"
#include "meta/model/gamedata/perks_collection.hpp"
#include "meta/model/gamedata/unlock_helpers.hpp"
#include "pickups/perks/perk_helpers.hpp"
#include "pickups/perks/record_perk.hpp"
#include "platform/base/errors.hpp"

namespace zarn::tubeway2::Perks {

// A perk that grows with the dasher's level through the upgrade entries of its record: it acts
// from the lowest entry's level on (every level when there is no entry), and applies the
// latest entry that the current level reaches.
template <class Record, class Upgrade>
class UpgradablePerk : public RecordPerk<Record> {
public:
    std::optional<std::string> UpgradeElement() const override {
        return zarn::localization::Localization::GetString(PerkHelpers::TextKey(this->KeyWord(), "upgrade_param"));
    }
    std::optional<std::string> GetUpgradeChange(const Gamedata::PerksCollection& perks,
                                                std::int32_t index) const override {
        const auto& upgrades = Upgrades(perks);
        if (index < 0 || static_cast<std::size_t>(index) >= upgrades.size())
            throw plat::ArgumentOutOfRangeException("index", "The perk has no upgrade entry at that index.");
        const std::optional<Upgrade>& entry = upgrades[static_cast<std::size_t>(index)];
        if (!entry) return std::nullopt;
        return FormatChange(*entry);
    }
    std::optional<std::vector<const Gamedata::IUnlockLevel*>> GetUpgrades(
        const Gamedata::PerksCollection& perks) const override {
        std::vector<const Gamedata::IUnlockLevel*> out;
        for (const std::optional<Upgrade>& entry : Upgrades(perks)) out.push_back(entry ? &*entry : nullptr);
        return out;
    }
    std::int32_t UnlockLevel(const Gamedata::PerksCollection& perks) const override {
        return Gamedata::UnlockHelpers::GetUnlockLevel(std::span<const std::optional<Upgrade>>(Upgrades(perks)));
    }

protected:
    using RecordPerk<Record>::RecordPerk;

    const std::vector<std::optional<Upgrade>>& Upgrades(const Gamedata::PerksCollection& perks) const {
        return this->RecordOf(perks).Upgrades;
    }
    // The entry for the current dasher's level; false when its level is below every entry's.
    bool LatestUpgrade(const Gamedata::PerksCollection& perks, SharedData& shared, Upgrade& upgrade) const {
        return Gamedata::UnlockHelpers::GetLatestUpgradeForLevel(
            std::span<const std::optional<Upgrade>>(Upgrades(perks)), PerkHelpers::CurrentDasherLevel(shared), upgrade);
    }
    virtual std::string FormatChange(const Upgrade& upgrade) const = 0;
};

}  // namespace zarn::tubeway2::Perks
