#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "meta/model/gamedata/reward.hpp"
#include "meta/model/rewards/claim_type.hpp"

namespace zarn::tubeway2 {

class PlayerProfile;

// Claiming rewards into the profile: one strategy per base currency, the claim's result and
// the title a reward screen shows for it.
class RewardClaimHelper {
public:
    using ClaimType = tubeway2::ClaimType;

    struct ClaimResult {
        Gamedata::Reward ClaimedReward;  // as passed in
        tubeway2::ClaimType ClaimType = tubeway2::ClaimType::Invalid;
    };

    // Changes the profile for one reward of its base currency and says which strategy it was.
    class IRewardClaimStrategy {
    public:
        virtual ~IRewardClaimStrategy() = default;
        virtual tubeway2::ClaimType Claim(const Gamedata::Reward& reward, PlayerProfile& profile) const = 0;
    };

    // The strategy of the base currency; null for any other id.
    static const IRewardClaimStrategy* GetRewardClaimStrategy(std::int32_t baseCurrency);
    // Every reward in order through the strategy of its base currency; rewards without one are
    // skipped. The wallet's refusal of a currency outside the table propagates.
    static void ClaimAllInstantly(std::span<const Gamedata::Reward> rewards, PlayerProfile& profile);
    // "Coins", "Keys", "Dasher Tokens", "Invalid"; "No Title" for an unlock. Shown unlocalized.
    static std::string GetRewardTitle(const ClaimResult& result);
};

}  // namespace zarn::tubeway2
