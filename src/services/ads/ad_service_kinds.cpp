/*
 * Builds each request service registry on first use with the framework's base kind in it, and can
 * return both to that state.
 */
#include "services/ads/ad_service_kinds.hpp"

namespace zarn::ads {

namespace {

template <class Registry, class Base>
Registry& WithFrameworkKind() {
    // The initializer runs once per registry type, so later calls keep what providers have added.
    static Registry registry = [] {
        Registry made;
        made.template Add<Base>();
        return made;
    }();
    return registry;
}

}  // namespace

AdServiceKinds::RewardedRegistry& AdServiceKinds::Rewarded() {
    return WithFrameworkKind<RewardedRegistry, BaseRewardedAdService>();
}

AdServiceKinds::InterstitialRegistry& AdServiceKinds::Interstitial() {
    return WithFrameworkKind<InterstitialRegistry, BaseInterstitialAdService>();
}

void AdServiceKinds::Reset() {
    // First use already adds the base kind; clearing first keeps it from being there twice.
    Rewarded().Clear();
    Rewarded().Add<BaseRewardedAdService>();
    Interstitial().Clear();
    Interstitial().Add<BaseInterstitialAdService>();
}

}  // namespace zarn::ads
