#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "core/log/log.hpp"
#include "platform/async/cancellation.hpp"
#include "services/analytics/event_log_timer.hpp"
#include "services/analytics/i_analytics_service.hpp"
#include "services/analytics/i_event_log.hpp"

namespace zarn::analytics {

struct AsyncRes;

// Posting appends to the event log on the poster's thread; uploads run in cycles on one thread
// of the service's own: the oldest chunk is sent, deleted after a 200 and followed by the next
// one; a 5xx is retried once at once; anything else ends the cycle, and the next one comes
// after the period (at least MinimumWait). A chunk is deleted only after a 200 for it: delivery
// is at least once, the collector drops doubles by "event_id". A chunk the collector rejects
// RejectionsBeforeSetAside times in a row (401, 403, 408 and 429 do not count) is set aside.
class DefaultAnalyticsService final : public IAnalyticsService {
public:
    static constexpr int RejectionsBeforeSetAside = 3;
    static constexpr plat::Duration MinimumWait = std::chrono::seconds(2);
    // How long Shutdown waits for the upload it cancelled to report.
    static constexpr plat::Duration ShutdownCallbackLimit = std::chrono::seconds(5);

    // Without a timer, real time. The endpoint is a NullAnalyticsProvider; no thread yet.
    DefaultAnalyticsService(std::shared_ptr<IEventLog> eventLog, common::Log logger,
                            std::int32_t autoFlushDelayInSeconds, std::shared_ptr<IEventLogTimer> timer = nullptr);
    // Shutdown.
    ~DefaultAnalyticsService() override;

    Subscription SubscribeSendEventsChunkToServerFinished(FinishedHandler handler) override;
    void UnsubscribeSendEventsChunkToServerFinished(Subscription subscription) override;
    // OnSendEventsChunkToServerStarted: an upload is about to be sent, on the upload's thread.
    void SubscribeSendEventsChunkToServerStarted(std::function<void()> handler);
    // Replaces the endpoint; the first call with the flag set starts the cycles, the first one
    // at once.
    void SetupBackend(std::shared_ptr<IPostAnalytics> endpoint, bool startAutomaticUploads) override;
    void PostEvent(AnalyticsEvent& record) override;
    // Runs a cycle now, with one retry allowed, unless one is running. It runs on the cycles'
    // thread, which this starts when automatic uploads have not; without them it then waits for
    // the next Flush instead of a period.
    void Flush();
    // Cancels the upload in flight and any token wait (their chunk stays), waits for the cycles'
    // thread, then shuts the event log down (it writes what is queued). No outcome is reported
    // afterwards. Idempotent; never from a subscriber.
    void Shutdown() override;

    // The wait between two cycles for a period: whole pairs of seconds, at least MinimumWait.
    static plat::Duration WaitFor(std::int32_t autoFlushDelayInSeconds);

    std::shared_ptr<IPostAnalytics> Endpoint() const;
    const std::shared_ptr<IEventLog> StorageComponent;
    bool InFlush() const { return _inFlush.load(); }

private:
    struct Outcome {
        ProcessAnalyticsEventsResponse Response;
        std::int32_t Status;
    };

    void PollAutoFlush();
    bool Automatic();
    void FlushInternal();
    // False when the stop came first.
    bool WaitUntilReady(const AsyncRes& request) const;
    std::optional<Outcome> Send(IPostAnalytics& endpoint, AsyncRes& request);
    // Sets the chunk aside at the last rejection it may have.
    void CountRejection(const AsyncRes& request, const Outcome& outcome);
    void Finished(ProcessAnalyticsEventsResponse response);
    bool Stopping() const { return _stopping.load(); }

    common::Log _logger;
    const plat::Duration _wait;
    std::shared_ptr<IEventLogTimer> _timer;

    mutable std::mutex _endpointLock;
    std::shared_ptr<IPostAnalytics> _endpoint;

    std::mutex _subscribersLock;
    std::map<Subscription, FinishedHandler> _subscribers;
    std::vector<std::function<void()>> _started;
    Subscription _nextSubscription = 1;

    std::atomic<bool> _inFlush{false};
    bool _retryOnTimeoutOr5xxError = false;
    // The chunk first in line that the collector rejected, by its MD5 and length; the cycles'
    // thread only.
    std::string _rejectedMD5;
    std::int32_t _rejectedLength = -1;
    int _rejections = 0;

    std::mutex _threadLock;
    std::thread _flushThread;
    bool _automatic = false;
    bool _shutDown = false;
    std::atomic<bool> _flushRequested{false};
    std::atomic<bool> _stopping{false};
    plat::async::CancellationSource _autoFlushTokenSource;
};

}  // namespace zarn::analytics
