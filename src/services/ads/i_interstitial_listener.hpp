#pragma once

#include "services/ads/interstitial_status.hpp"

namespace zarn::ads {

// Told on the main thread how an interstitial ended.
class IInterstitialListener {
public:
    virtual ~IInterstitialListener() = default;
    virtual void OnInterstitialClosed(InterstitialStatus status) = 0;
    virtual void OnInterstitialWatchFailure() = 0;
};

}  // namespace zarn::ads
