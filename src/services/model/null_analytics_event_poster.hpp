#pragma once

#include "services/model/i_analytics_event_poster.hpp"

namespace zarn::tubeway2 {

// Drops every event: what the helper posts to until the analytics manager is bound.
class NullAnalyticsEventPoster final : public IAnalyticsEventPoster {
public:
    void PostEvent(std::string_view eventName, const analytics::EventParameters& parameters,
                   AnalyticsRecordKind kind) override;
    void SetEventsCommonParams(const analytics::CommonParameters& parameters) override;
};

}  // namespace zarn::tubeway2
