#pragma once

#include <chrono>
#include <cstdint>
#include <deque>
#include <exception>
#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <utility>

#include "core/log/log.hpp"
#include "core/log/logs.hpp"
#include "platform/async/context.hpp"
#include "platform/async/functions.hpp"
#include "platform/async/lifetime.hpp"
#include "platform/async/runtime.hpp"
#include "platform/async/task.hpp"
#include "platform/base/errors.hpp"
#include "services/ads/base_service_response.hpp"
#include "services/ads/concurrent_ring_buffer.hpp"
#include "services/ads/concurrent_ring_buffer_exception.hpp"

namespace zarn::ads {

// Works requests strictly one at a time in arrival order: the head is sent, polled every
// 500 ms on the main thread until it is done or over its time limit, and its answer comes
// back through a two-slot ring buffer that Update, called every frame, drains every second
// frame. A timed-out request is sent again while it has retries left.
//
// Main thread only. The polling jobs never outlive the service: destroying it ends them at
// their next wait without touching it.
template <class TRequest, class TResponse>
class BaseService {
    static_assert(std::is_base_of_v<BaseServiceResponse, TResponse>, "a service's response is a BaseServiceResponse");
    static_assert(std::is_default_constructible_v<TResponse>, "the response buffer default-constructs its slots");

public:
    using RequestPtr = std::shared_ptr<TRequest>;

    static constexpr std::int64_t ResponseQueueCapacity = 2;
    static constexpr std::chrono::milliseconds PollInterval{500};

    // Takes the calling thread's context (the main thread's) as the scheduler of its jobs.
    BaseService() : Scheduler(plat::async::Context::current()) {}
    virtual ~BaseService() { _lifetime.cancel(); }
    BaseService(const BaseService&) = delete;
    BaseService& operator=(const BaseService&) = delete;

    // Gives the request the next id (the first is 1) and queues it at the back.
    void EnqueueRequest(RequestPtr request) {
        if (!request) throw plat::ArgumentNullException("request");
        request->Id = ++_idCounter;
        _requestQueue.push_back(std::move(request));
    }

    // ConcurrentRingBufferException when the response buffer is full.
    void EnqueueResponse(TResponse response) {
        if (_responseQueue.Count() == _responseQueue.Capacity())
            throw ConcurrentRingBufferException::AtCapacity(ShortTypeName(typeid(*this)));
        _responseQueue.Enqueue(std::move(response));
    }

    // Once per frame; works every second call.
    virtual void Update() {
        if (_skip) {
            _skip = false;
            return;
        }
        _skip = true;

        TResponse response;
        if (_responseQueue.TryDequeue(response) && !_requestQueue.empty() && _requestQueue.front()->Id == response.Id) {
            RequestPtr request = std::move(_requestQueue.front());
            _requestQueue.pop_front();
            if (!request->CheckCancel()) Deliver(request, std::move(response));
        }

        if (!_requestQueue.empty() && _requestQueue.front()->Status == RequestStatus::Inactive)
            SendAsync(_requestQueue.front());
    }

    // Marks the request sent and starts its polling job on the scheduler.
    void SendAsync(RequestPtr request) {
        request->OnSent();
        plat::async::Context* scheduler = Scheduler ? Scheduler : &plat::async::Runtime::current().main();
        const plat::async::CancellationToken life = _lifetime.token();
        auto job = [this, request, life]() { return Poll(request, life); };
        plat::async::forget(plat::async::start_on(*scheduler, job, life));
    }

    virtual TResponse GenerateNewResponse(ResponseStatus status, std::int32_t id) {
        TResponse response;
        response.Id = id;
        response.Status = status;
        return response;
    }
    virtual void OnStartRequest(TRequest& request) = 0;
    virtual bool IsRequestCompleted(TRequest& request) = 0;

    // Where delivery failures are logged: the ads manager's logger, handed over by the request
    // manager; the default channel until then.
    void SetLogger(common::Log logger) { _logger = std::move(logger); }
    const common::Log& Logger() const { return _logger; }

    std::size_t QueuedRequestCount() const { return _requestQueue.size(); }

    // The main thread's context when the service was made.
    plat::async::Context* Scheduler = nullptr;

protected:
    std::deque<RequestPtr> _requestQueue;
    ConcurrentRingBuffer<TResponse> _responseQueue{ResponseQueueCapacity};
    std::int32_t _idCounter = 0;
    bool _skip = false;

private:
    void Deliver(const RequestPtr& request, TResponse response) {
        try {
            switch (response.Status) {
                case ResponseStatus::Timeout:
                    if (request->CanRetry()) {
                        request->Retry();
                        _requestQueue.push_back(request);
                    } else {
                        request->OnResponse(std::move(response));
                    }
                    break;
                case ResponseStatus::Success: request->OnResponse(std::move(response)); break;
                case ResponseStatus::Cancel: break;
            }
        } catch (...) {
            // No stack traces here: the failure's type stands in for one.
            const std::exception_ptr failure = std::current_exception();
            _logger.ErrorFormat("Exception in BaseService.Update function {0}, {1}", plat::message_of(failure),
                                plat::type_name_of(failure));
        }
    }

    plat::async::Task<> Poll(RequestPtr request, plat::async::CancellationToken life) {
        const std::int32_t id = request->Id;
        bool failed = false;
        try {
            co_await plat::async::yield();
            if (life.is_cancellation_requested()) co_return;
            OnStartRequest(*request);
            for (;;) {
                if (IsRequestCompleted(*request)) {
                    EnqueueResponse(GenerateNewResponse(ResponseStatus::Success, id));
                    co_return;
                }
                co_await plat::async::delay(PollInterval, life);
                if (request->CheckCancel()) throw plat::OperationCanceledException("Cancelled");
                if (request->ElapsedSeconds() > request->Timeout) {
                    EnqueueResponse(GenerateNewResponse(ResponseStatus::Timeout, id));
                    co_return;
                }
            }
        } catch (...) {
            failed = true;
        }
        // The service is gone: nothing of it may be touched.
        if (failed && !life.is_cancellation_requested())
            EnqueueResponse(GenerateNewResponse(ResponseStatus::Cancel, id));
    }

    common::Log _logger = common::Logs::Default();
    // Last: cancels the jobs' waits before anything else of the service goes.
    plat::async::LifetimeScope _lifetime;
};

}  // namespace zarn::ads
