/*
 * Adapts the catalogue's poster interface to the static analytics manager; it holds no state and
 * picks the manager call by record kind. It catches nothing, so a repeated SetEventsCommonParams
 * passes the manager's InvalidOperationException on.
 */
#include "services/analytics/analytics_manager_poster.hpp"

#include <string>

#include "services/analytics/analytics_manager.hpp"

namespace zarn::analytics {

void AnalyticsManagerPoster::PostEvent(std::string_view eventName, const EventParameters& parameters,
                                       tubeway2::AnalyticsRecordKind kind) {
    if (kind == tubeway2::AnalyticsRecordKind::WithDeviceData)
        AnalyticsManager::PostEventWithDeviceData(std::string(eventName), parameters);
    else AnalyticsManager::PostEvent(std::string(eventName), parameters);
}

void AnalyticsManagerPoster::SetEventsCommonParams(const CommonParameters& parameters) {
    AnalyticsManager::InitWithCommonProperties(parameters);
}

}  // namespace zarn::analytics
