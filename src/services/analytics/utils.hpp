#pragma once

#include <cstdint>

#include "platform/base/time.hpp"

namespace zarn::analytics {

// The time functions behind event timestamps.
struct Utils {
    // The device's millisecond up-time counter, continued past its wraps
    // (AnalyticsClassValues::MsTicksSinceDeviceStartup).
    static std::int64_t GetMsTicksSinceDeviceStartup();
    // Milliseconds from 1970-01-01 00:00:00 UTC to the time, truncated toward zero.
    static std::int64_t GetUnixTimeInMillis(plat::UtcTime time);
};

}  // namespace zarn::analytics
