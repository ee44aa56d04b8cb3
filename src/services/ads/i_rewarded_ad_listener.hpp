#pragma once

#include <memory>

#include "services/ads/rewarded_ad_status.hpp"

namespace zarn::ads {

class Placement;

// Told on the main thread how a rewarded ad ended; the placement is the reward that was earned,
// null when none was.
class IRewardedAdListener {
public:
    virtual ~IRewardedAdListener() = default;
    virtual void OnRewardedAdClosed(RewardedAdStatus status, std::shared_ptr<const Placement> placement) = 0;
    virtual void OnRewardedAdWatchFailure() = 0;
};

}  // namespace zarn::ads
