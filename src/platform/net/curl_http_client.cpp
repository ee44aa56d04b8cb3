/*
 * Hands requests to a shared transfer worker and returns tasks for their responses. A client takes
 * the worker at its first send and passes its own id with each request, so its destructor can
 * abandon its transfers by that id. A token that can be canceled adds a wrapper, which forwards
 * the cancel by transfer id.
 */
#include "platform/net/curl_http_client.hpp"

#include <atomic>

#include "platform/async/cancellation.hpp"
#include "platform/net/curl_worker.hpp"

namespace plat::net {

namespace {

std::atomic<std::uint64_t> g_next_client{1};

// Keeps the token's registration for as long as the transfer runs; a cancel reaches the
// transfer thread at once.
async::Task<HttpResponse> watch(async::Task<HttpResponse> transfer, std::weak_ptr<detail::CurlWorker> worker,
                                std::uint64_t id, async::CancellationToken token) {
    // The callback holds the worker weakly, so a long-lived token does not keep the worker alive.
    async::Registration registration = token.on_cancel([worker, id] {
        if (auto w = worker.lock()) w->cancel(id);
    });
    co_return co_await std::move(transfer).resume_anywhere();
}

}  // namespace

CurlHttpClient::CurlHttpClient(CurlHttpClientSettings settings)
    : settings_(std::move(settings)), id_(g_next_client.fetch_add(1)) {}

CurlHttpClient::~CurlHttpClient() {
    std::shared_ptr<detail::CurlWorker> worker;
    {
        std::lock_guard lock(mu_);
        worker = std::move(worker_);
    }
    if (worker) worker->abandon(id_);
}

std::shared_ptr<detail::CurlWorker> CurlHttpClient::worker() {
    std::lock_guard lock(mu_);
    if (!worker_) worker_ = detail::CurlWorker::acquire();
    return worker_;
}

bool CurlHttpClient::transfer_thread_running() noexcept { return detail::CurlWorker::running(); }

async::Task<HttpResponse> CurlHttpClient::send(HttpRequest request, async::CancellationToken token) {
    std::shared_ptr<detail::CurlWorker> w;
    // Failures in this block come back in the task instead of being thrown at the caller. The
    // token is checked before the worker is taken, so a request canceled beforehand acquires none.
    try {
        check_request(request);
        token.throw_if_cancellation_requested();
        w = worker();
    } catch (...) {
        return async::from_exception<HttpResponse>(std::current_exception());
    }
    async::TaskCompletionSource<HttpResponse> done;
    async::Task<HttpResponse> transfer = done.task();
    const std::uint64_t id = w->start(id_, std::move(request), settings_, std::move(done));
    if (!token.can_be_canceled()) return transfer;
    return watch(std::move(transfer), w, id, std::move(token));
}

}  // namespace plat::net
