#pragma once

#include "services/ads/ad_request.hpp"
#include "services/ads/atomic_event.hpp"

namespace zarn::ads {

// An interstitial load for a real ad network.
class MobileInterstitialRequest : public AdRequest {
public:
    using AdRequest::AdRequest;

    // For the provider's own use.
    AtomicEvent<> OnLoadTriggered;
};

}  // namespace zarn::ads
