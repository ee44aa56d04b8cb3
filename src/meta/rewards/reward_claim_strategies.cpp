/*
 * Books a claimed reward into the profile: each strategy makes one change and returns its own
 * fixed ClaimType, without checking the reward first.
 */
#include "meta/rewards/reward_claim_strategies.hpp"

#include "core/utils/saturating_add.hpp"
#include "meta/model/player_profile.hpp"
#include "meta/model/player_profile_helper.hpp"

namespace zarn::tubeway2 {

ClaimType CoinRewardClaimStrategy::Claim(const Gamedata::Reward& reward, PlayerProfile& profile) const {
    // SetCoins takes the new total, not the increment, so the count is read first: 100 coins and a
    // Value of 25 store 125.
    profile.SetCoins(common::SaturatingAdd(profile.Coins(), reward.Value));
    return ClaimType::Coin;
}

ClaimType TokenRewardClaimStrategy::Claim(const Gamedata::Reward& reward, PlayerProfile& profile) const {
    // RewardType itself, not its base currency, names the pair, so the tokens of two dashers stay
    // apart.
    PlayerProfileHelper::SetOrAddCurrency(profile, reward.RewardType, reward.Value, true);
    return ClaimType::DasherToken;
}

ClaimType DasherUnlockStrategy::Claim(const Gamedata::Reward& reward, PlayerProfile& profile) const {
    profile.SetDasherUnlock(reward.Value, true);
    return ClaimType::DasherUnlock;
}

ClaimType KeyRewardClaimStrategy::Claim(const Gamedata::Reward& reward, PlayerProfile& profile) const {
    PlayerProfileHelper::SetOrAddCurrency(profile, reward.RewardType, reward.Value, true);
    return ClaimType::Key;
}

}  // namespace zarn::tubeway2
