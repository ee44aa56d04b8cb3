#pragma once

#include <cstdint>
#include <string>

#include "services/model/event_parameters.hpp"

namespace zarn::analytics {

// The device set, written only by AnalyticsEventWithDeviceData.
class DeviceParameters : public EventParameters {
public:
    // "Unknown", "Handheld", "Console" or "Desktop".
    void Category(std::string value) { SetParameter("category", std::move(value)); }
    void ModelName(std::string value) { SetParameter("model", std::move(value)); }
    void OSName(std::string value) { SetParameter("os", std::move(value)); }
    // The current culture's name, such as "en-US".
    void Locale(std::string value) { SetParameter("locale", std::move(value)); }
    // The local offset from UTC in whole seconds.
    void DeviceGMTOffset(std::int32_t value) { SetParameter("tz_offset_sec", value); }
};

}  // namespace zarn::analytics
