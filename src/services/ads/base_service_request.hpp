#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>

#include "platform/async/cancellation.hpp"
#include "platform/async/runtime.hpp"
#include "platform/base/time.hpp"
#include "services/ads/base_service_response.hpp"

namespace zarn::ads {

namespace detail {
// The current runtime's clock (virtual time under a manual clock), or the real one without a runtime.
const plat::Clock& RequestClock();
}  // namespace detail

// One request of a request service: its callback, retries, time limit and the caller's
// cancellation. Used on the main thread.
template <class TResponse>
class BaseServiceRequest {
public:
    using ResponseType = TResponse;
    using Callback = std::function<void(const TResponse&)>;
    using TokenSource = std::shared_ptr<plat::async::CancellationSource>;

    static constexpr double MinTimeout = 0.5;

    // Time limit 0.5 s, no retry. The token source may be null (never cancelled).
    BaseServiceRequest(Callback callback, TokenSource tokenSource)
        : ResponseCallback(std::move(callback)), _tokenSource(std::move(tokenSource)), _watch(detail::RequestClock()) {}
    // Time limit: timeout whole seconds, at least 0.5 s.
    BaseServiceRequest(Callback callback, TokenSource tokenSource, std::int32_t retries, std::int32_t timeout)
        : ResponseCallback(std::move(callback)),
          Retries(retries),
          Timeout(std::max(static_cast<double>(timeout), MinTimeout)),
          _tokenSource(std::move(tokenSource)),
          _watch(detail::RequestClock()) {}
    virtual ~BaseServiceRequest() = default;
    BaseServiceRequest(const BaseServiceRequest&) = delete;
    BaseServiceRequest& operator=(const BaseServiceRequest&) = delete;

    bool CheckCancel() const { return _tokenSource && _tokenSource->is_cancellation_requested(); }
    // Cancels the caller's token source, but only while the request is out.
    void CancelRequest() {
        if (Status == RequestStatus::Pending && _tokenSource) _tokenSource->cancel();
    }
    // Calls callback too, after the ones already there.
    void AddResponseCallback(Callback callback) {
        if (!callback) return;
        if (!ResponseCallback) {
            ResponseCallback = std::move(callback);
            return;
        }
        ResponseCallback = [first = std::move(ResponseCallback), second = std::move(callback)](const TResponse& r) {
            first(r);
            second(r);
        };
    }

    void OnSent() {
        Status = RequestStatus::Pending;
        _watch.restart();
    }
    void OnResponse(TResponse response) {
        Status = RequestStatus::Finished;
        _watch.stop();
        response.ElapsedTimeMS = static_cast<std::int64_t>(_watch.elapsed_milliseconds());
        if (ResponseCallback) ResponseCallback(response);
    }
    double ElapsedSeconds() const { return plat::to_seconds(_watch.elapsed()); }
    bool CanRetry() const { return Retries > 0; }
    void Retry() {
        if (Retries <= 0) return;
        Status = RequestStatus::Inactive;
        --Retries;
    }

    const TokenSource& GetTokenSource() const { return _tokenSource; }

    // Given by the service when queued; the first is 1.
    std::int32_t Id = 0;
    Callback ResponseCallback;
    std::int32_t Retries = 0;
    // Seconds one sending may take.
    double Timeout = MinTimeout;
    RequestStatus Status = RequestStatus::Inactive;

protected:
    TokenSource _tokenSource;
    plat::Stopwatch _watch;
};

}  // namespace zarn::ads
