/*
 * Holds the settings of simulated interstitials with defaults that apply until other values are
 * set, and offers them through read-only getters.
 */
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace plat {
// Declared only, which is enough for the reference parameter of reflect and keeps the registry
// header out of this one.
template <class T>
class TypeBuilder;
}

namespace zarn::ads {

// How simulated interstitial requests and ads behave; see RewardedAdRequestConfiguration.
class InterstitialRequestConfiguration {
public:
    // EditorInterstitialRequest hands this to its base class as the time limit of the load.
    std::int32_t RequestTimeout() const { return _requestTimeout; }
    std::int32_t WatchDuration() const { return _watchDuration; }
    float RequestFailureRate() const { return _requestFailureRate; }
    float WatchFailureRate() const { return _watchFailureRate; }
    std::int32_t RequestWaitTime() const { return _requestWaitTime; }
    float RequestRestartDelay() const { return _requestRestartDelay; }
    const std::string& CappedAdPlacement() const { return _cappedAdPlacement; }
    float AdClosedDelay() const { return _adClosedDelay; }

    bool IsAdPlacementCapped(std::string_view placement) const;

    static void reflect(plat::TypeBuilder<InterstitialRequestConfiguration>& t);

    // The timeout, watch duration and wait time are whole seconds; the two delays are floats and
    // can hold fractions.
    std::int32_t _requestTimeout = 5;  // seconds
    std::int32_t _watchDuration = 5;   // seconds
    float _requestFailureRate = 0.0f;
    float _watchFailureRate = 0.0f;
    std::int32_t _requestWaitTime = 3;  // seconds
    float _requestRestartDelay = 5.0f;  // seconds
    std::string _cappedAdPlacement = "None";
    float _adClosedDelay = 0.0f;  // seconds
};

}  // namespace zarn::ads
