#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "services/analytics/i_post_analytics.hpp"
#include "services/analytics/process_analytics_events_response.hpp"

namespace zarn::analytics {

class AnalyticsEvent;

// Turns posted events into log entries and moves the log to the collector.
class IAnalyticsService {
public:
    using FinishedHandler = std::function<void(ProcessAnalyticsEventsResponse)>;
    using Subscription = std::uint64_t;

    virtual ~IAnalyticsService() = default;

    // OnSendEventsChunkToServerFinished: every upload's outcome, on the upload's thread. Safe
    // from any thread.
    virtual Subscription SubscribeSendEventsChunkToServerFinished(FinishedHandler handler) = 0;
    virtual void UnsubscribeSendEventsChunkToServerFinished(Subscription subscription) = 0;
    virtual void SetupBackend(std::shared_ptr<IPostAnalytics> endpoint, bool startAutomaticUploads) = 0;
    // Prepares, serializes and appends the event on this thread; the log's failure reaches the
    // caller.
    virtual void PostEvent(AnalyticsEvent& record) = 0;
    virtual void Shutdown() = 0;
};

}  // namespace zarn::analytics
