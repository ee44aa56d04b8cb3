#include "meta/model/currencies.hpp"

#include <vector>

#include "core/tags/data_tags.hpp"

namespace zarn::tubeway2::Utility {

namespace {

using common::DataTag;
using common::DataTags;

const std::vector<Currencies::Entry>& entries() {
    static const std::vector<Currencies::Entry> table = [] {
        const DataTag token = DataTags::Currencies::DasherToken;
        auto dasher_tokens = [token](DataTag dasher, const char* name) {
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
    return entries().front().Info.RewardBaseType;
}

DataTag Currencies::GetDasherByCurrency(DataTag currency) {
    const auto& lookup = Lookup();
    const auto it = lookup.find(currency);
    // Only token currencies name a dasher; the exclusive or of any other currency is no tag.
    if (it == lookup.end() || it->second.RewardBaseType != DataTags::Currencies::DasherToken) return DataTag();
    return DataTag::Composite(currency, DataTags::Currencies::DasherToken);
}

}  // namespace zarn::tubeway2::Utility
