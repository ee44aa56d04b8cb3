/*
 * Refuses a post by throwing at the call itself, without running the completion, so callers must
 * ask CanPost first.
 */
#include "services/analytics/null_analytics_provider.hpp"

#include "platform/base/errors.hpp"

namespace zarn::analytics {

void NullAnalyticsProvider::PostAnalyticsEvents(plat::Bytes, std::int32_t, std::string, Completion,
                                                plat::async::CancellationToken) {
    throw plat::NotImplementedException("NullAnalyticsProvider cannot post.");
}

}  // namespace zarn::analytics
