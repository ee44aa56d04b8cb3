#pragma once

#include "services/ads/base_ad_service.hpp"
#include "services/common/instance_registry.hpp"

namespace zarn::ads {

// The request service kinds the request manager picks from, in registration order, made with
// no arguments. Each registry starts with the framework's own base service (never valid); a
// provider adds its own. Main thread only.
struct AdServiceKinds {
    using RewardedRegistry = common::InstanceRegistry<BaseRewardedAdService>;
    using InterstitialRegistry = common::InstanceRegistry<BaseInterstitialAdService>;

    static RewardedRegistry& Rewarded();
    static InterstitialRegistry& Interstitial();
    // Back to the framework's own kinds only (for tests).
    static void Reset();
};

}  // namespace zarn::ads
