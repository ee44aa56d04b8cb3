/*
 * Creates events, fills in their fields and turns them into text. The id and the timestamp are
 * fixed at construction, while PrepareEvent takes the supplied fields later, so an event that is
 * held back keeps its creation time but carries the field values of the moment it is prepared.
 */
#include "services/analytics/analytics_event.hpp"

#include <chrono>

#include "platform/base/format.hpp"
#include "platform/base/guid.hpp"
#include "services/analytics/analytics_class_values.hpp"
#include "services/analytics/analytics_event_with_device_data.hpp"
#include "services/analytics/analytics_json.hpp"
#include "services/analytics/utils.hpp"

namespace zarn::analytics {

AnalyticsEvent::AnalyticsEvent()
    : EventID(plat::Guid::random().to_string()),
      EventTimestamp(Utils::GetUnixTimeInMillis(GetEventTime())),
      CustomParameters(std::make_shared<const ParameterMap>()) {}

std::string AnalyticsEvent::ToString() const { return plat::format("{0} at time {1}", EventName, EventTimestamp); }

void AnalyticsEvent::PrepareEvent() {
    const AnalyticsClassValues& values = AnalyticsClassValues::Instance();
    CoreFields = values.CoreFields();
    CommonFields = values.CommonFields();
}

std::string AnalyticsEvent::ToJsonString() const { return AnalyticsJson::Serialize(*this); }

plat::UtcTime AnalyticsEvent::GetEventTime() {
    AnalyticsClassValues& values = AnalyticsClassValues::Instance();
    const std::int64_t ticks = values.MsTicksSinceDeviceStartup();
    // A startup time of 12:00:00.000 and 90500 ticks give 12:01:30.500.
    return values.DeviceStartupTime() + std::chrono::milliseconds(ticks);
}

void AnalyticsEventWithDeviceData::PrepareEvent() {
    AnalyticsEvent::PrepareEvent();
    DeviceFields = AnalyticsClassValues::Instance().DeviceFields();
}

// The body looks like the base's but is needed: the overload is chosen by the static type of
// *this, and the base's would leave out the device fields.
std::string AnalyticsEventWithDeviceData::ToJsonString() const { return AnalyticsJson::Serialize(*this); }

}  // namespace zarn::analytics
