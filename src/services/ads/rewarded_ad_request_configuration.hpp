/*
 * Holds the settings of simulated rewarded ads, with defaults that stand until something
 * overwrites the public fields. The getters hand the values out as they are, without clamping or
 * range checks, so whoever reads a duration or probability has to cope with whatever was set.
 */
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "services/ads/ad_availability.hpp"
#include "services/ads/watch_failure_type.hpp"

namespace plat {
// A declaration is enough, as the header only takes TypeBuilder by reference; the source file
// includes the full type.
template <class T>
class TypeBuilder;
}

namespace zarn::ads {

// How simulated rewarded requests and ads behave. How a development provider reads the
// availability, probabilities and wait times is its own business; the capping rule is fixed.
class RewardedAdRequestConfiguration {
public:
    std::int32_t RequestTimeout() const { return _requestTimeout; }
    // The ads:: prefix is needed: inside the class, AdAvailability names this getter and hides the
    // enum. WatchFailureType below has the same clash.
    ads::AdAvailability AdAvailability() const { return _adAvailability; }
    std::int32_t WatchDuration() const { return _watchDuration; }
    float RequestTimeoutProbability() const { return _requestTimeoutProbability; }
    float WatchFailureRate() const { return _watchFailureRate; }
    std::int32_t RequestWaitTime() const { return _requestWaitTime; }
    std::int32_t AvailabilityChangeDelay() const { return _availabilityChangeDelay; }
    ads::WatchFailureType WatchFailureType() const { return _watchFailureType; }
    // The reference points into this object and must not outlive it.
    const std::string& CappedAdPlacement() const { return _cappedAdPlacement; }
    float AdOpenDelay() const { return _adOpenDelay; }
    std::int32_t AdClosedDelay() const { return _adClosedDelay; }

    bool IsAdPlacementCapped(std::string_view placement) const;

    static void reflect(plat::TypeBuilder<RewardedAdRequestConfiguration>& t);

    std::int32_t _requestTimeout = 20;  // seconds
    ads::AdAvailability _adAvailability = ads::AdAvailability::Always;
    std::int32_t _watchDuration = 5;  // seconds
    float _requestTimeoutProbability = 0.5f;
    float _watchFailureRate = 0.0f;
    std::int32_t _requestWaitTime = 3;  // seconds
    std::int32_t _availabilityChangeDelay = 0;
    ads::WatchFailureType _watchFailureType = ads::WatchFailureType::ManualClose;
    // The default is the text "None", not an empty string, and it goes to the capping rule like
    // any other value.
    std::string _cappedAdPlacement = "None";
    // A float, unlike the other delays: 0.25 is kept here, while an integer field would cut it to
    // 0.
    float _adOpenDelay = 0.0f;        // seconds
    std::int32_t _adClosedDelay = 0;  // seconds
};

}  // namespace zarn::ads
