#pragma once

#include "services/analytics/i_post_analytics.hpp"

namespace zarn::analytics {

// The endpoint before the backend is set up: it cannot post, so nothing is ever sent to it.
class NullAnalyticsProvider final : public IPostAnalytics {
public:
    bool CanPost() const override { return false; }
    // NotImplementedException.
    void PostAnalyticsEvents(plat::Bytes body, std::int32_t uncompressedLength, std::string md5, Completion done,
                             plat::async::CancellationToken stop) override;
};

}  // namespace zarn::analytics
