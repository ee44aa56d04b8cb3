#pragma once

#include "core/json/json_formatter.hpp"
#include "services/analytics/analytics_event.hpp"
#include "services/analytics/analytics_event_with_device_data.hpp"

namespace zarn::common {

// Keys "event_id", "event_timestamp", "event_name", "core", "common", "custom" (null when
// absent), in that order.
template <>
struct JsonFormatter<analytics::AnalyticsEvent> {
    static void Serialize(plat::sys::JsonWriter& writer, const analytics::AnalyticsEvent& value);
    static analytics::AnalyticsEvent Deserialize(plat::sys::JsonReader& reader);
};

// The same, with "device" between "event_name" and "core".
template <>
struct JsonFormatter<analytics::AnalyticsEventWithDeviceData> {
    static void Serialize(plat::sys::JsonWriter& writer, const analytics::AnalyticsEventWithDeviceData& value);
    static analytics::AnalyticsEventWithDeviceData Deserialize(plat::sys::JsonReader& reader);
};

}  // namespace zarn::common

namespace zarn::analytics {
using AnalyticsEventFormatter = common::JsonFormatter<AnalyticsEvent>;
using AnalyticsEventWithDeviceDataFormatter = common::JsonFormatter<AnalyticsEventWithDeviceData>;
}  // namespace zarn::analytics
