/*
 * Works out what raising a dasher costs and whether the player can pay for it. CanUpgrade takes
 * the current level from the profile, looks up the step for the level after it and compares both
 * prices with what the player owns. GetUpgradeCost sums prices over a range of levels and needs no
 * profile.
 */
#include "meta/model/gamedata/dasher_upgrades.hpp"

#include "core/utils/saturating_add.hpp"
#include "meta/model/currencies.hpp"
#include "meta/model/player_profile.hpp"
#include "meta/model/player_profile_helper.hpp"

namespace zarn::tubeway2::Gamedata {

bool CharacterUpgradeCollectionExtensions::TryGetCharacterUpgradeForLevel(const Dasher& dasher, std::int32_t level,
                                                                          DasherUpgradeStep& step) {
    for (const DasherUpgradeStep& candidate : dasher.DasherUpgradeSteps) {
        if (candidate.Level == level) {
            step = candidate;
            return true;
        }
    }
    // Overwrites whatever the caller passed in, so a failed lookup leaves no stale prices behind.
    step = DasherUpgradeStep{};
    return false;
}

std::pair<std::int32_t, std::int32_t> CharacterUpgradeCollectionExtensions::GetUpgradeCost(const Dasher& dasher,
                                                                                           std::int32_t dasherLevel,
                                                                                           std::int32_t requiredLevel) {
    std::int32_t coins = 0;
    std::int32_t tokens = 0;
    for (const DasherUpgradeStep& step : dasher.DasherUpgradeSteps) {
        // The step that reached the current level is not charged again: going from 2 to 4 adds
        // steps 3 and 4. A required level at or below the current one gives (0, 0).
        if (step.Level > dasherLevel && step.Level <= requiredLevel) {
            coins = common::SaturatingAdd(coins, step.CoinCost);
            tokens = common::SaturatingAdd(tokens, step.TokenCost);
        }
    }
    return {coins, tokens};
}

bool DasherUpgradeHelper::CanUpgrade(const Dasher& dasher, PlayerProfile& profile, DasherUpgradeStep& step) {
    const std::int32_t level = profile.GetDasherLevel(dasher.DataTag);
    // Without a step for the next level, as at the top level, this returns before the wallet is
    // read, so no currency entry is added.
    if (!CharacterUpgradeCollectionExtensions::TryGetCharacterUpgradeForLevel(dasher, level + 1, step)) return false;
    const common::DataTag currency = Utility::Currencies::GetDasherTokenCurrencyOrDefault(dasher.DataTag);
    const std::int32_t tokens = PlayerProfileHelper::GetOrAddCurrency(profile, currency).Count;
    // A balance equal to the price is enough. When the player is short, the step still holds the
    // next level's prices, unlike after a failed lookup.
    return tokens >= step.TokenCost && profile.Coins() >= step.CoinCost;
}

}  // namespace zarn::tubeway2::Gamedata
