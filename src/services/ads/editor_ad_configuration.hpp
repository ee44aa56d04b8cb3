#pragma once

#include <cstdint>

#include "services/ads/ad_availability.hpp"
#include "services/ads/ad_configuration.hpp"
#include "services/ads/capped_ad_placement.hpp"
#include "services/ads/interstitial_request_configuration.hpp"
#include "services/ads/rewarded_ad_request_configuration.hpp"
#include "services/ads/watch_failure_type.hpp"

namespace plat {
class TypeRegistry;
template <class T>
class TypeBuilder;
}  // namespace plat

namespace zarn::ads {

// The configuration of a development provider's simulated ads: how its requests and ads behave
// and the drawing order of their overlay. The game ships none.
class EditorAdConfiguration : public AdConfiguration {
public:
    using WatchFailureType = ads::WatchFailureType;
    using AdAvailability = ads::AdAvailability;
    static constexpr const char* AllAdPlacementsCappedOption = ads::AllAdPlacementsCappedOption;
    static constexpr const char* NoneAdPlacementsCappedOption = ads::NoneAdPlacementsCappedOption;

    const RewardedAdRequestConfiguration& RewardedAdRequestConfig() const { return _rewardedAdRequestConfig; }
    const InterstitialRequestConfiguration& InterstitialRequestConfig() const { return _interstitialRequestConfig; }
    std::int32_t EditorAdCanvasSortOrder() const { return _editorAdCanvasSortOrder; }

    static void reflect(plat::TypeBuilder<EditorAdConfiguration>& t);

    RewardedAdRequestConfiguration _rewardedAdRequestConfig;
    InterstitialRequestConfiguration _interstitialRequestConfig;
    std::int32_t _editorAdCanvasSortOrder = 0;
};

// The configuration and its two request records with the framework's own configuration types,
// for a development provider's content.
void RegisterEditorAdTypes(plat::TypeRegistry& registry);

}  // namespace zarn::ads
