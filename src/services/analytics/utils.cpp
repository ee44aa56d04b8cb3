/*
 * Up-time is read from the shared AnalyticsClassValues instance, while Unix time depends on the
 * argument alone.
 */
#include "services/analytics/utils.hpp"

#include <chrono>

#include "services/analytics/analytics_class_values.hpp"

namespace zarn::analytics {

std::int64_t Utils::GetMsTicksSinceDeviceStartup() {
    return AnalyticsClassValues::Instance().MsTicksSinceDeviceStartup();
}

std::int64_t Utils::GetUnixTimeInMillis(plat::UtcTime time) {
    // 1.9 ms before the epoch gives -1, not -2.
    return std::chrono::duration_cast<std::chrono::milliseconds>(time.time_since_epoch()).count();
}

}  // namespace zarn::analytics
