/*
 * Appends events to the event log and uploads the log's chunks from one background thread.
 * SetupBackend or Flush starts the thread; its loop, PollAutoFlush, calls FlushInternal, which
 * takes a chunk from the log, passes it to Send, and consumes, keeps or sets it aside by the
 * outcome. The thread's state, the endpoint and the handlers each have a lock of their own.
 * Shutdown ends the thread first and the log after it.
 */
#include "services/analytics/default_analytics_service.hpp"

#include <algorithm>
#include <condition_variable>
#include <exception>
#include <utility>
#include <vector>

#include "platform/base/errors.hpp"
#include "services/analytics/analytics_event.hpp"
#include "services/analytics/async_res.hpp"
#include "services/analytics/null_analytics_provider.hpp"

namespace zarn::analytics {

using R = ProcessAnalyticsEventsResponse;

namespace {

// 401 and 403 say the token is wrong, 408 and 429 ask to come back later: none says the chunk is.
bool BlamesTheChunk(std::int32_t status) { return status != 401 && status != 403 && status != 408 && status != 429; }

}  // namespace

// Until SetupBackend is called the endpoint is a NullAnalyticsProvider, so an earlier Flush still
// has an object to ask.
DefaultAnalyticsService::DefaultAnalyticsService(std::shared_ptr<IEventLog> eventLog, common::Log logger,
                                                 std::int32_t autoFlushDelayInSeconds,
                                                 std::shared_ptr<IEventLogTimer> timer)
    : StorageComponent(std::move(eventLog)),
      _logger(std::move(logger)),
      _wait(WaitFor(autoFlushDelayInSeconds)),
      _timer(timer ? std::move(timer) : std::make_shared<RealEventLogTimer>()),
      _endpoint(std::make_shared<NullAnalyticsProvider>()) {}

DefaultAnalyticsService::~DefaultAnalyticsService() { Shutdown(); }

plat::Duration DefaultAnalyticsService::WaitFor(std::int32_t autoFlushDelayInSeconds) {
    // The integer division rounds odd delays down to even seconds: 15 gives 14, and 1 gives 0,
    // which the minimum then raises.
    const plat::Duration pairs = std::chrono::seconds(std::int64_t{autoFlushDelayInSeconds / 2} * 2);
    return std::max(pairs, MinimumWait);
}

IAnalyticsService::Subscription DefaultAnalyticsService::SubscribeSendEventsChunkToServerFinished(
    FinishedHandler handler) {
    std::lock_guard lock(_subscribersLock);
    // Numbers only count up, so a late unsubscribe cannot hit another caller's handler.
    const Subscription id = _nextSubscription++;
    _subscribers.emplace(id, std::move(handler));
    return id;
}

void DefaultAnalyticsService::UnsubscribeSendEventsChunkToServerFinished(Subscription subscription) {
    std::lock_guard lock(_subscribersLock);
    _subscribers.erase(subscription);
}

void DefaultAnalyticsService::SubscribeSendEventsChunkToServerStarted(std::function<void()> handler) {
    std::lock_guard lock(_subscribersLock);
    _started.push_back(std::move(handler));
}

std::shared_ptr<IPostAnalytics> DefaultAnalyticsService::Endpoint() const {
    std::lock_guard lock(_endpointLock);
    // Returned as a shared copy: an upload under way keeps its endpoint alive when SetupBackend
    // puts another in place.
    return _endpoint;
}

void DefaultAnalyticsService::SetupBackend(std::shared_ptr<IPostAnalytics> endpoint, bool startAutomaticUploads) {
    {
        // Released before the thread lock is taken, so the two are not held together. The endpoint
        // is in place before the thread can start.
        std::lock_guard lock(_endpointLock);
        _endpoint = std::move(endpoint);
    }
    if (!startAutomaticUploads) return;
    std::lock_guard lock(_threadLock);
    // Once automatic uploads run, a further call only changes the endpoint.
    if (_shutDown || _automatic) return;
    _automatic = true;
    if (!_flushThread.joinable()) {
        _flushThread = std::thread([this] { PollAutoFlush(); });
        return;
    }
    // A Flush started the thread: the first automatic cycle still comes at once.
    _flushRequested = true;
    _timer->Wake();
}

void DefaultAnalyticsService::Flush() {
    // A flush under way goes on to the next chunks by itself, so a request made during it is
    // dropped, not queued.
    if (_inFlush.load()) return;
    std::lock_guard lock(_threadLock);
    if (_shutDown) return;
    // Set before the wake, because the waiting thread tests this flag and would otherwise go back
    // to sleep.
    _flushRequested = true;
    if (!_flushThread.joinable()) _flushThread = std::thread([this] { PollAutoFlush(); });
    else _timer->Wake();
}

bool DefaultAnalyticsService::Automatic() {
    std::lock_guard lock(_threadLock);
    return _automatic;
}

void DefaultAnalyticsService::PostEvent(AnalyticsEvent& record) {
    record.PrepareEvent();
    StorageComponent->Append(record.ToJsonString());
}

void DefaultAnalyticsService::Shutdown() {
    std::thread flushThread;
    {
        std::lock_guard lock(_threadLock);
        // A second call, such as the destructor's after an explicit one, ends here.
        if (_shutDown) return;
        _shutDown = true;
        // Moved out so that the join happens without the lock: the thread takes the same lock in
        // Automatic, and joining while holding it could deadlock.
        flushThread = std::move(_flushThread);
    }
    // Set before the cancel and the wake, so that whatever they rouse already finds the stop.
    _stopping = true;
    _autoFlushTokenSource.cancel();
    _timer->Wake();
    if (flushThread.joinable()) flushThread.join();
    // Last, when the flush thread can no longer use the log.
    StorageComponent->Shutdown();
}

void DefaultAnalyticsService::PollAutoFlush() {
    try {
        while (!Stopping()) {
            const bool automatic = Automatic();
            // The request is taken before the flush, so one that arrives afterwards stays set and
            // cuts the coming wait short.
            const bool requested = _flushRequested.exchange(false);
            bool idle = false;
            if ((automatic || requested) && _inFlush.compare_exchange_strong(idle, true)) {
                // Each cycle starts with one retry in hand.
                _retryOnTimeoutOr5xxError = true;
                FlushInternal();
                _inFlush = false;
            }
            // Without automatic uploads only a Flush or the shutdown ends the wait in effect.
            _timer->Wait(automatic ? _wait : std::chrono::hours(1),
                         [this] { return Stopping() || _flushRequested.load(); });
        }
    } catch (...) {
        _inFlush = false;
        _logger.ErrorFormat("PollAutoFlush - Exception: {0}", plat::message_of(std::current_exception()));
    }
}

void DefaultAnalyticsService::FlushInternal() {
    while (!Stopping()) {
        const std::shared_ptr<IPostAnalytics> endpoint = Endpoint();
        if (!endpoint) {
            _logger.Error("DefaultAnalyticsService: Tried to Flush, but Endpoint == null");
            return;
        }
        if (!StorageComponent->HasData() || !endpoint->CanPost()) return;
        const std::shared_ptr<AsyncRes> request = StorageComponent->GetNextChunkForServerAsync();
        if (!WaitUntilReady(*request) || !request->Result) return;
        const std::optional<Outcome> outcome = Send(*endpoint, *request);
        if (!outcome) return;
        if (outcome->Response == R::AcceptedByServer) {
            // Consumed before the handlers run and before the next round, which would otherwise
            // fetch and send the same chunk again.
            StorageComponent->ConsumeChunk();
            _rejections = 0;
        }
        // Send has moved the body out of the request, but the length and digest needed here are
        // still in it.
        CountRejection(*request, *outcome);
        Finished(outcome->Response);
        // An unavailable backend gets the same chunk once more at once, and a second such answer
        // in a row ends the cycle. Acceptance restores the retry: unavailable, accepted,
        // unavailable, unavailable makes four posts and then returns.
        switch (outcome->Response) {
            case R::AcceptedByServer: _retryOnTimeoutOr5xxError = true; continue;
            case R::BackendUnavailable:
                if (!_retryOnTimeoutOr5xxError) return;
                _retryOnTimeoutOr5xxError = false;
                continue;
            default:
                // A rejection, a request error, or no token (the next period tries again, so an
                // offline device with an expired token does not ask for one without pause).
                return;
        }
    }
}

bool DefaultAnalyticsService::WaitUntilReady(const AsyncRes& request) const {
    // The log answers between its passes; a stop leaves the request to it (the log is shut
    // down next).
    while (!request.IsReady.load(std::memory_order_acquire)) {
        if (Stopping()) return false;
        std::this_thread::sleep_for(std::chrono::microseconds(500));
    }
    return true;
}

std::optional<DefaultAnalyticsService::Outcome> DefaultAnalyticsService::Send(IPostAnalytics& endpoint,
                                                                              AsyncRes& request) {
    struct Pending {
        std::mutex Lock;
        std::condition_variable Changed;
        std::optional<Outcome> Result;
    };
    // The upload may end after this returns (a stop that it did not heed in time): it reaches
    // only this.
    const auto pending = std::make_shared<Pending>();
    std::vector<std::function<void()>> started;
    {
        std::lock_guard lock(_subscribersLock);
        // Copied so that the handlers run without the lock and may subscribe themselves.
        started = _started;
    }
    for (const std::function<void()>& handler : started) handler();
    const plat::async::CancellationToken stop = _autoFlushTokenSource.token();
    // Taking the lock before notifying keeps the stop from falling between the waiter's test and
    // its sleep, where the notice would be lost.
    const plat::async::Registration wake = stop.on_cancel([pending] {
        std::lock_guard lock(pending->Lock);
        pending->Changed.notify_all();
    });
    // The body is moved, not copied, so the caller must have checked that Result is set, and the
    // request cannot be sent twice.
    endpoint.PostAnalyticsEvents(
        std::move(*request.Result), request.ChunkLength, request.MD5Hash,
        [pending](R response, std::int32_t status) {
            std::lock_guard lock(pending->Lock);
            pending->Result = Outcome{response, status};
            pending->Changed.notify_all();
        },
        stop);
    std::unique_lock lock(pending->Lock);
    // A stop ends this wait too; the upload then has a last limited time to report before Pending
    // is left to it.
    pending->Changed.wait(lock, [&] { return pending->Result.has_value() || Stopping(); });
    if (!pending->Result)
        pending->Changed.wait_for(lock, ShutdownCallbackLimit, [&] { return pending->Result.has_value(); });
    // During a stop no outcome is passed on, whatever the upload reported: FlushInternal returns
    // without consuming, and the chunk stays in the log.
    if (Stopping()) return std::nullopt;
    return pending->Result;
}

void DefaultAnalyticsService::CountRejection(const AsyncRes& request, const Outcome& outcome) {
    // Other outcomes leave the count as it is: a 401 between two rejections that blame the chunk
    // does not start it again.
    if (outcome.Response != R::RejectedByServer || !BlamesTheChunk(outcome.Status)) return;
    // Digest and length together identify the chunk, so a different first chunk starts from 0.
    if (request.MD5Hash != _rejectedMD5 || request.ChunkLength != _rejectedLength) {
        _rejectedMD5 = request.MD5Hash;
        _rejectedLength = request.ChunkLength;
        _rejections = 0;
    }
    if (++_rejections < RejectionsBeforeSetAside) return;
    _logger.ErrorFormat(
        "Analytics: the collector rejected the first chunk ({0} bytes, MD5 {1}) {2} times in a row (last HTTP {3}); "
        "it is set aside so that later events can be sent",
        request.ChunkLength, request.MD5Hash, _rejections, outcome.Status);
    StorageComponent->SetAsideChunk();
    _rejections = 0;
    _rejectedMD5.clear();
    // No chunk has this length, so the next rejection is taken as that of a new chunk.
    _rejectedLength = -1;
}

void DefaultAnalyticsService::Finished(ProcessAnalyticsEventsResponse response) {
    std::vector<FinishedHandler> handlers;
    {
        std::lock_guard lock(_subscribersLock);
        // The handlers are called from a copy, without the lock, so one may unsubscribe from
        // inside its call. One removed in the meantime can still be called this once.
        for (const auto& [id, handler] : _subscribers) handlers.push_back(handler);
    }
    for (const FinishedHandler& handler : handlers) {
        // Caught for each handler separately: one that throws is logged, the others still run, and
        // the flush goes on.
        try {
            handler(response);
        } catch (...) {
            _logger.Exception(std::current_exception());
        }
    }
}

}  // namespace zarn::analytics
