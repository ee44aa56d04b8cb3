/*
 * Looks up and changes currency counts in a profile's wallet. Both operations check the currency,
 * create an absent wallet, then work on the first matching pair or append one. Callers get a copy
 * of the pair, so changing the result does not change the wallet.
 */
#include "meta/model/player_profile_helper.hpp"

#include "core/utils/saturating_add.hpp"
#include "meta/model/currencies.hpp"
#include "meta/model/player_profile.hpp"
#include "platform/base/errors.hpp"

namespace zarn::tubeway2 {

namespace {

void check_currency(common::DataTag currency) {
    if (!Utility::Currencies::CurrencyExists(currency))
        throw plat::ArgumentException(currency.ToString() + " is not a valid currency!");
}

// The pointer leads into the vector and is good only until a pair is added or removed.
Profile::CurrencyPair* find_pair(Profile::WalletArray& wallet, common::DataTag currency) {
    for (Profile::CurrencyPair& pair : wallet)
        if (pair.DataTag == currency) return &pair;
    return nullptr;
}

}  // namespace

Profile::CurrencyPair PlayerProfileHelper::GetOrAddCurrency(PlayerProfile& profile, common::DataTag currency) {
    check_currency(currency);
    auto& wallet = profile.Wallet();
    if (!wallet) wallet.emplace();
    if (const Profile::CurrencyPair* pair = find_pair(*wallet, currency)) return *pair;
    wallet->push_back(Profile::CurrencyPair{currency, 0});
    return wallet->back();
}

Profile::CurrencyPair PlayerProfileHelper::SetOrAddCurrency(PlayerProfile& profile, common::DataTag currency,
                                                            std::int32_t count, bool isDelta) {
    // Comes before the dirty mark and the wallet, so a refused currency leaves the profile as it
    // was.
    check_currency(currency);
    profile.SetIsDirty(true);
    auto& wallet = profile.Wallet();
    if (!wallet) wallet.emplace();
    if (Profile::CurrencyPair* pair = find_pair(*wallet, currency)) {
        // Saturated: a wrapped total would turn a large balance negative.
        pair->Count = isDelta ? common::SaturatingAdd(pair->Count, count) : count;
        return *pair;
    }
    wallet->push_back(Profile::CurrencyPair{currency, count});
    return wallet->back();
}

}  // namespace zarn::tubeway2
