#pragma once

#include <string>

#include "services/analytics/analytics_event.hpp"

namespace zarn::analytics {

// An event that also carries the device's fields, between its name and its core fields.
class AnalyticsEventWithDeviceData : public AnalyticsEvent {
public:
    // The base's, then the device fields from their supplier.
    void PrepareEvent() override;
    std::string ToJsonString() const override;

    ParameterMap DeviceFields;
};

}  // namespace zarn::analytics
