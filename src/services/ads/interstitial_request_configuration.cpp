/*
 * Answers whether a placement is capped and names the settings for the type registry.
 */
#include "services/ads/interstitial_request_configuration.hpp"

#include "platform/engine/type_registry.hpp"
#include "services/ads/capped_ad_placement.hpp"

namespace zarn::ads {

// The decision lies with the shared helper, which gets the configured option and the placement
// asked about.
bool InterstitialRequestConfiguration::IsAdPlacementCapped(std::string_view placement) const {
    return IsPlacementCappedBy(_cappedAdPlacement, placement);
}

void InterstitialRequestConfiguration::reflect(plat::TypeBuilder<InterstitialRequestConfiguration>& t) {
    using C = InterstitialRequestConfiguration;
    // A member is known to the builder only through its entry here, so a new setting needs one
    // too.
    t.field("_requestTimeout", &C::_requestTimeout)
        .field("_watchDuration", &C::_watchDuration)
        .field("_requestFailureRate", &C::_requestFailureRate)
        .field("_watchFailureRate", &C::_watchFailureRate)
        .field("_requestWaitTime", &C::_requestWaitTime)
        .field("_requestRestartDelay", &C::_requestRestartDelay)
        .field("_cappedAdPlacement", &C::_cappedAdPlacement)
        .field("_adClosedDelay", &C::_adClosedDelay);
}

}  // namespace zarn::ads
