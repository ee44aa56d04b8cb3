#pragma once

#include "meta/rewards/reward_claim_helper.hpp"

namespace zarn::tubeway2 {

// Coins = Coins + Value: raises the coins notification once, with the new total.
class CoinRewardClaimStrategy final : public RewardClaimHelper::IRewardClaimStrategy {
public:
    ClaimType Claim(const Gamedata::Reward& reward, PlayerProfile& profile) const override;
};

// Adds Value to the reward's currency (a dasher's token currency), appending the pair.
class TokenRewardClaimStrategy final : public RewardClaimHelper::IRewardClaimStrategy {
public:
    ClaimType Claim(const Gamedata::Reward& reward, PlayerProfile& profile) const override;
};

// Unlocks the dasher whose tag is Value.
class DasherUnlockStrategy final : public RewardClaimHelper::IRewardClaimStrategy {
public:
    ClaimType Claim(const Gamedata::Reward& reward, PlayerProfile& profile) const override;
};

// Adds Value to the reward's wallet pair; raises no keys notification.
class KeyRewardClaimStrategy final : public RewardClaimHelper::IRewardClaimStrategy {
public:
    ClaimType Claim(const Gamedata::Reward& reward, PlayerProfile& profile) const override;
};

}  // namespace zarn::tubeway2
