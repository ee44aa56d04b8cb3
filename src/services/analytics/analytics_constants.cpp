/*
 * Builds the shared analytics logger on the first call and hands out the same instance from then
 * on.
 */
#include "services/analytics/analytics_constants.hpp"

#include "core/log/log_channels.hpp"

namespace zarn::analytics {

const common::Log& AnalyticsConstants::Logger() {
    static const common::Log logger{common::LogChannels::Console(
        "analytics", common::LogLevel::Error | common::LogLevel::Warning | common::LogLevel::Info)};
    return logger;
}

}  // namespace zarn::analytics
