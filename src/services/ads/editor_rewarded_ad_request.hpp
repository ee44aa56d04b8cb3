#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "services/ads/ad_request.hpp"
#include "services/ads/atomic_event.hpp"
#include "services/ads/rewarded_ad_request_configuration.hpp"

namespace zarn::ads {

// A simulated rewarded load: its time limit is the configuration's request timeout.
class EditorRewardedAdRequest : public AdRequest {
public:
    EditorRewardedAdRequest(std::string placementName, Callback callback, TokenSource tokenSource,
                            RequestType requestType, std::int32_t retries, RewardedAdRequestConfiguration configuration)
        : AdRequest(std::move(placementName), std::move(callback), std::move(tokenSource), retries,
                    configuration.RequestTimeout(), requestType),
          Configuration(std::move(configuration)) {}

    const RewardedAdRequestConfiguration Configuration;
    // For the provider's own use, when it starts the load.
    AtomicEvent<> OnLoadTriggered;
};

}  // namespace zarn::ads
