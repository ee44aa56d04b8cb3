#pragma once

#include <string>
#include <string_view>

#include "platform/sys/json_writer.hpp"

namespace zarn::analytics {

class AnalyticsEvent;
class AnalyticsEventWithDeviceData;

// The compact JSON of events, as the event log stores it. Strings stay valid JSON whatever a
// poster passes (bytes that are not UTF-8 become U+FFFD) and never hold the raw bytes of the
// log's entry marker U+00AC ("¬" is written \u00ac); other characters outside ASCII are raw.
struct AnalyticsJson {
    static std::string Serialize(const AnalyticsEvent& value);
    static std::string Serialize(const AnalyticsEventWithDeviceData& value);
    // The writer every analytics text goes through.
    static plat::sys::JsonWriter MakeWriter();

    // The formatters' reading: unknown keys are skipped and missing ones keep what a new record
    // has. JsonSyntaxError on malformed text.
    static AnalyticsEvent DeserializeEvent(std::string_view json);
    static AnalyticsEventWithDeviceData DeserializeEventWithDeviceData(std::string_view json);
};

}  // namespace zarn::analytics
