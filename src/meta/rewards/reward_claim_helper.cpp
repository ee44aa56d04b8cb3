/*
 * Finds the strategy for a reward's base currency and has it claim the reward for the profile.
 * ClaimAllInstantly does this for a whole list, while GetRewardTitle only turns the outcome of a
 * claim into a heading.
 */
#include "meta/rewards/reward_claim_helper.hpp"

#include <unordered_map>

#include "core/tags/data_tags.hpp"
#include "meta/model/currencies.hpp"
#include "meta/rewards/reward_claim_strategies.hpp"

namespace zarn::tubeway2 {

namespace {

// Built on the first call and shared from then on. The map stores plain addresses, so the
// strategies must be static as well.
const std::unordered_map<std::int32_t, const RewardClaimHelper::IRewardClaimStrategy*>& Strategies() {
    using Currency = common::DataTags::Currencies;
    static const CoinRewardClaimStrategy coin;
    static const TokenRewardClaimStrategy token;
    static const DasherUnlockStrategy unlock;
    static const KeyRewardClaimStrategy key;
    static const std::unordered_map<std::int32_t, const RewardClaimHelper::IRewardClaimStrategy*> strategies{
        {Currency::Coin, &coin},
        {Currency::DasherToken, &token},
        {Currency::DasherUnlock, &unlock},
        {Currency::Key, &key}};
    return strategies;
}

}  // namespace

const RewardClaimHelper::IRewardClaimStrategy* RewardClaimHelper::GetRewardClaimStrategy(std::int32_t baseCurrency) {
    const auto& strategies = Strategies();
    const auto it = strategies.find(baseCurrency);
    // Null is an ordinary answer for a currency without a strategy, and callers must check for it.
    return it == strategies.end() ? nullptr : it->second;
}

// A reward whose base currency has no strategy is skipped silently, and one listed twice is
// claimed twice. The lookup goes by the base currency, not by RewardType itself.
void RewardClaimHelper::ClaimAllInstantly(std::span<const Gamedata::Reward> rewards, PlayerProfile& profile) {
    for (const Gamedata::Reward& reward : rewards)
        if (const IRewardClaimStrategy* strategy =
                GetRewardClaimStrategy(Utility::Currencies::GetBaseCurrencyOrDefault(reward.RewardType)))
            strategy->Claim(reward, profile);
}

std::string RewardClaimHelper::GetRewardTitle(const ClaimResult& result) {
    switch (result.ClaimType) {
        case ClaimType::Invalid: return "Invalid";
        case ClaimType::Coin: return "Coins";
        case ClaimType::DasherToken: return "Dasher Tokens";
        case ClaimType::Key: return "Keys";
        // DasherUnlock has no case of its own and ends here.
        default: return "No Title";
    }
}

}  // namespace zarn::tubeway2
