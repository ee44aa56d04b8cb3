#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "services/ads/ad_request.hpp"
#include "services/ads/atomic_event.hpp"
#include "services/ads/interstitial_request_configuration.hpp"

namespace zarn::ads {

// A simulated interstitial load: its time limit is the configuration's request timeout.
class EditorInterstitialRequest : public AdRequest {
public:
    EditorInterstitialRequest(std::string placement, Callback callback, TokenSource tokenSource,
                              RequestType requestType, std::int32_t retries,
                              InterstitialRequestConfiguration configuration)
        : AdRequest(std::move(placement), std::move(callback), std::move(tokenSource), retries,
                    configuration.RequestTimeout(), requestType),
          Configuration(std::move(configuration)) {}

    const InterstitialRequestConfiguration Configuration;
    // For the provider's own use, when it starts the load.
    AtomicEvent<> OnLoadTriggered;
};

}  // namespace zarn::ads
