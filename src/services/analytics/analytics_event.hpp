#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/base/time.hpp"
#include "services/model/parameter_value.hpp"

namespace zarn::analytics {

// One analytics event: a random id and the millisecond timestamp of its creation, the name its
// poster sets, the core and common fields that PrepareEvent fills when the event reaches the
// service, and the poster's own parameters (shared with the poster; absent writes null).
class AnalyticsEvent {
public:
    // A new random id and the timestamp of now (GetEventTime); empty maps.
    AnalyticsEvent();
    virtual ~AnalyticsEvent() = default;
    AnalyticsEvent(const AnalyticsEvent&) = default;
    AnalyticsEvent& operator=(const AnalyticsEvent&) = default;

    // "{0} at time {1}": the name and the timestamp.
    virtual std::string ToString() const;
    // The core and common fields from their suppliers (AnalyticsClassValues).
    virtual void PrepareEvent();
    // The compact JSON of the record (AnalyticsJson).
    virtual std::string ToJsonString() const;

    // DeviceStartupTime plus the up-time counter.
    static plat::UtcTime GetEventTime();

    std::string EventID;
    std::int64_t EventTimestamp = 0;
    std::string EventName;
    ParameterMap CoreFields;
    ParameterMap CommonFields;
    std::shared_ptr<const ParameterMap> CustomParameters;
};

}  // namespace zarn::analytics
