#pragma once

#include <cstdint>
#include <string>

#include "services/model/event_parameters.hpp"

namespace zarn::analytics {

// The manager's core set. "session_id" (64-bit), "session_no" (32-bit) and "session_time_ms"
// (64-bit) the manager sets by key.
class CoreParameters : public EventParameters {
public:
    void Platform(std::string value) { SetParameter("platform", std::move(value)); }
    void ApplicationID(std::string value) { SetParameter("app_id", std::move(value)); }
    void ApplicationVersion(std::string value) { SetParameter("app_version", std::move(value)); }
    void UserID(std::string value) { SetParameter("user_id", std::move(value)); }
    void VendorID(std::string value) { SetParameter("vendor_id", std::move(value)); }
    void SampleValue(std::int32_t value) { SetParameter("sample_val", value); }
};

}  // namespace zarn::analytics
