/*
 * Claims a reward through the strategy of its base currency and, for a ladder step, also books the
 * step's hash in the profile.
 */
#include "meta/rewards/reward_helper.hpp"

#include "meta/model/currencies.hpp"
#include "meta/model/player_profile.hpp"

namespace zarn::tubeway2 {

RewardClaimHelper::ClaimResult RewardHelper::Claim(const Gamedata::Reward& reward, PlayerProfile& profile) {
    RewardClaimHelper::ClaimResult result{reward, ClaimType::Invalid};
    // Only the lookup uses the base currency; the strategy receives the whole reward with its own
    // RewardType.
    if (const RewardClaimHelper::IRewardClaimStrategy* strategy =
            RewardClaimHelper::GetRewardClaimStrategy(Utility::Currencies::GetBaseCurrencyOrDefault(reward.RewardType)))
        result.ClaimType = strategy->Claim(reward, profile);
    return result;
}

RewardClaimHelper::ClaimResult RewardHelper::ClaimLadderReward(const Gamedata::Reward& reward, PlayerProfile& profile,
                                                               std::uint32_t hash) {
    RewardClaimHelper::ClaimResult result = Claim(reward, profile);
    // A step that paid nothing must not be recorded as claimed.
    if (result.ClaimType == ClaimType::Invalid) return result;
    profile.GetLadderClaimedRewards(profile.Character()).push_back(hash);
    profile.SetIsDirty(true);
    return result;
}

}  // namespace zarn::tubeway2
