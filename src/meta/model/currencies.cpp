/*
 * Answers currency questions from one fixed table and draws a dasher whose tokens are still
 * useful. The table is a vector that keeps its order, and a hash map copied from it serves the
 * lookups by id. Each row maps a currency to its base type, which is how a dasher's own tokens are
 * recognised as tokens. The random draw combines gamedata, which gives levels and costs, with the
 * profile, which gives progress and tokens held.
 */
#include "meta/model/currencies.hpp"

#include <algorithm>
#include <vector>

#include "core/hashing/i_randomizer.hpp"
#include "core/tags/data_tags.hpp"
#include "meta/model/gamedata/dasher.hpp"
#include "meta/model/gamedata/dasher_upgrades.hpp"
#include "meta/model/player_profile.hpp"
#include "meta/model/player_profile_helper.hpp"

namespace zarn::tubeway2::Utility {

namespace {

using common::DataTag;
using common::DataTags;

const std::vector<Currencies::Entry>& entries() {
    static const std::vector<Currencies::Entry> table = [] {
        const DataTag token = DataTags::Currencies::DasherToken;
        auto dasher_tokens = [token](DataTag dasher, const char* name) {
            // The key is the dasher's own composite currency, but the base type stays the plain
            // token, so all dasher tokens share one base.
            return Currencies::Entry{DataTag::Composite(token, dasher), {token, std::string(name) + " dasher tokens"}};
        };
        return std::vector<Currencies::Entry>{
            dasher_tokens(DataTags::Character::Dasher04, "Rook"),
            dasher_tokens(DataTags::Character::Dasher12, "Tilly"),
            dasher_tokens(DataTags::Character::Dasher03, "Moss"),
            dasher_tokens(DataTags::Character::Dasher11, "Juno"),
            {token, {token, "Dasher tokens"}},
            {DataTags::Currencies::DasherUnlock, {DataTags::Currencies::DasherUnlock, "Dasher unlocks"}},
            {DataTags::Currencies::Coin, {DataTags::Currencies::Coin, "Coins"}},
            {DataTags::Currencies::Key, {DataTags::Currencies::Key, "Keys"}},
        };
    }();
    return table;
}

}  // namespace

std::span<const Currencies::Entry> Currencies::Table() { return entries(); }

const std::unordered_map<std::int32_t, Currencies::RewardInfo>& Currencies::Lookup() {
    static const std::unordered_map<std::int32_t, RewardInfo> lookup = [] {
        std::unordered_map<std::int32_t, RewardInfo> map;
        for (const Entry& entry : entries()) map.emplace(entry.Currency, entry.Info);
        return map;
    }();
    return lookup;
}

bool Currencies::CurrencyExists(DataTag currency) { return Lookup().contains(currency); }

DataTag Currencies::GetBaseCurrencyOrDefault(DataTag currency) {
    const auto& lookup = Lookup();
    auto it = lookup.find(currency);
    // The plain token row is in the table, so this second find succeeds and the iterator can be
    // dereferenced.
    if (it == lookup.end()) it = lookup.find(DataTags::Currencies::DasherToken);
    return it->second.RewardBaseType;
}

const std::string& Currencies::GetNameCurrencyOrDefault(DataTag currency) {
    const auto& lookup = Lookup();
    auto it = lookup.find(currency);
    if (it == lookup.end()) it = lookup.find(DataTags::Currencies::DasherToken);
    return it->second.Name;
}

DataTag Currencies::GetDasherTokenCurrencyOrDefault(DataTag dasher) {
    const DataTag currency = DataTag::Composite(DataTags::Currencies::DasherToken, dasher);
    if (CurrencyExists(currency)) return currency;
    // The first row is a dasher token row, so its base type is plain DasherToken. Putting a coin
    // or key row first would change this fallback.
    return entries().front().Info.RewardBaseType;
}

DataTag Currencies::GetDasherByCurrency(DataTag currency) {
    const auto& lookup = Lookup();
    const auto it = lookup.find(currency);
    // Only token currencies name a dasher; the exclusive or of any other currency is no tag.
    if (it == lookup.end() || it->second.RewardBaseType != DataTags::Currencies::DasherToken) return DataTag();
    // Composing is an exclusive or, so applying the token tag again removes it. With illustrative
    // ids 12 for the token and 5 for the dasher, the currency is 9, and 9 with 12 gives 5 back;
    // plain 12 with 12 gives 0.
    return DataTag::Composite(currency, DataTags::Currencies::DasherToken);
}

DataTag Currencies::GetRandomNotMaxedOutUnlockedDasherTokenCurrency(const Gamedata::DasherCollection& dashers,
                                                                    PlayerProfile& profile,
                                                                    common::IRandomizer& randomizer) {
    std::vector<DataTag> candidates;
    for (const Gamedata::Dasher& dasher : dashers.Dashers) {
        if (!dasher.Available || dasher.DasherUpgradeSteps.empty()) continue;
        // Takes the last step as the highest level, so the steps must be in ascending order.
        const std::int32_t maxLevel = dasher.DasherUpgradeSteps.back().Level;
        const std::int32_t level = profile.GetDasherLevel(dasher.DataTag);
        if (level == maxLevel) continue;
        // Summed by level rather than by position, so steps that skip a level read nothing
        // outside the table.
        const std::int32_t needed =
            Gamedata::CharacterUpgradeCollectionExtensions::GetUpgradeCost(dasher, level, maxLevel).second;
        const std::int32_t held =
            PlayerProfileHelper::GetOrAddCurrency(profile, GetDasherTokenCurrencyOrDefault(dasher.DataTag)).Count;
        // Holding exactly the remaining cost is enough: with 100 needed, 100 held drops the dasher
        // and 99 keeps it.
        if (held >= needed) continue;
        if (dasher.Unlocked || profile.IsDasherUnlocked(dasher.DataTag))
            candidates.push_back(DataTag::Composite(DataTags::Currencies::DasherToken, DataTag(dasher.DataTag)));
    }
    if (candidates.empty()) return DataTag();
    // The empty list has already returned, so count is at least 1 and the clamp's bounds are in
    // order. With 3 candidates, a draw of 3 becomes 2.
    const auto count = static_cast<std::int32_t>(candidates.size());
    // A source outside its contract must not read past the list.
    const std::int32_t index = std::clamp(randomizer.Range(0, count), 0, count - 1);
    return candidates[static_cast<std::size_t>(index)];
}

}  // namespace zarn::tubeway2::Utility
