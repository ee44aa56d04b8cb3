#pragma once

#include <cstdint>

#include "meta/rewards/reward_claim_helper.hpp"

namespace zarn::tubeway2 {

// Claims one reward, or one step of a score ladder.
class RewardHelper {
public:
    // Through the strategy of the reward's base currency; Invalid, with nothing changed, when
    // there is none. A currency outside the wallet's table fails with its ArgumentException
    // before any change.
    static RewardClaimHelper::ClaimResult Claim(const Gamedata::Reward& reward, PlayerProfile& profile);
    // Claim, then, unless Invalid, records the step's hash under the selected dasher (whose
    // ladder is shown) and marks the profile dirty.
    static RewardClaimHelper::ClaimResult ClaimLadderReward(const Gamedata::Reward& reward, PlayerProfile& profile,
                                                            std::uint32_t hash);
};

}  // namespace zarn::tubeway2
