/*
 * Passes each ad post straight on to the matching AnalyticsWrapper call, with no check, queue or
 * catch of its own. Whatever the wrapper throws reaches the caller, so the ads manager's event
 * handlers post through SafeSend.
 */
#include "services/ads/ad_manager_analytics.hpp"

#include "services/analytics/analytics_wrapper.hpp"

namespace zarn::ads {

void AdManagerAnalytics::PostAdLoadedEvent(const std::string& adUnit, std::int32_t timeMS) {
    analytics::AnalyticsWrapper::PostAdLoadedEvent(adUnit, timeMS);
}

void AdManagerAnalytics::PostAdRequestedEvent(const std::string& adUnit) {
    analytics::AnalyticsWrapper::PostAdRequestedEvent(adUnit);
}

void AdManagerAnalytics::PostAdImpressionEvent(const analytics::AdImpressionData& data) {
    analytics::AnalyticsWrapper::PostAdImpressionEvent(data);
}

void AdManagerAnalytics::UpdateIDFA(const std::string& advertisingId) {
    analytics::AnalyticsWrapper::UpdateIDFA(advertisingId);
}

}  // namespace zarn::ads
