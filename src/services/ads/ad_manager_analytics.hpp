#pragma once

#include <cstdint>
#include <string>

#include "services/analytics/ad_impression_data.hpp"

namespace zarn::ads {

// What the ads manager reports to analytics: by default through the analytics wrapper. A test
// puts its own in (AdManager::UseAnalytics) to see the posts or make them fail.
class AdManagerAnalytics {
public:
    virtual ~AdManagerAnalytics() = default;
    virtual void PostAdLoadedEvent(const std::string& adUnit, std::int32_t timeMS);
    virtual void PostAdRequestedEvent(const std::string& adUnit);
    virtual void PostAdImpressionEvent(const analytics::AdImpressionData& data);
    virtual void UpdateIDFA(const std::string& advertisingId);
};

}  // namespace zarn::ads
