/*
 * Answers whether a placement is capped in the simulation and describes the settings to the type
 * registry.
 */
#include "services/ads/rewarded_ad_request_configuration.hpp"

#include "platform/engine/type_registry.hpp"
#include "services/ads/capped_ad_placement.hpp"

namespace zarn::ads {

// The rule itself is in IsPlacementCappedBy, which takes the configured value first and the
// placement asked about second.
bool RewardedAdRequestConfiguration::IsAdPlacementCapped(std::string_view placement) const {
    return IsPlacementCappedBy(_cappedAdPlacement, placement);
}

// Lists all eleven fields of the class; a setting added there needs its own entry here to be
// reflected.
void RewardedAdRequestConfiguration::reflect(plat::TypeBuilder<RewardedAdRequestConfiguration>& t) {
    using C = RewardedAdRequestConfiguration;
    t.field("_requestTimeout", &C::_requestTimeout)
        .field("_adAvailability", &C::_adAvailability)
        .field("_watchDuration", &C::_watchDuration)
        .field("_requestTimeoutProbability", &C::_requestTimeoutProbability)
        .field("_watchFailureRate", &C::_watchFailureRate)
        .field("_requestWaitTime", &C::_requestWaitTime)
        .field("_availabilityChangeDelay", &C::_availabilityChangeDelay)
        .field("_watchFailureType", &C::_watchFailureType)
        .field("_cappedAdPlacement", &C::_cappedAdPlacement)
        .field("_adOpenDelay", &C::_adOpenDelay)
        .field("_adClosedDelay", &C::_adClosedDelay);
}

}  // namespace zarn::ads
