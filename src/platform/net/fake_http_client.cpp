/*
 * Answers HTTP requests from scripted replies instead of a network. A send logs the request,
 * checks it, picks a handler by method and URI, then waits out the reply's latency before it
 * returns the response or rethrows the failure. Routes, fallback, default latency and log share
 * one mutex, which is released before a handler runs. The in-flight counters sit in a separately
 * owned object, so a suspended send can still finish after the client is destroyed.
 */
#include "platform/net/fake_http_client.hpp"

#include <algorithm>
#include <atomic>

#include "platform/async/functions.hpp"
#include "platform/base/errors.hpp"

namespace plat::net {

FakeReply FakeReply::respond(int status, std::string body, HttpHeaders headers) {
    HttpResponse response;
    response.status = status;
    response.reason = std::string(standard_reason_phrase(status));
    response.headers = std::move(headers);
    response.body = std::move(body);
    return respond(std::move(response));
}

FakeReply FakeReply::respond(HttpResponse response) {
    FakeReply reply;
    reply.outcome_ = std::move(response);
    return reply;
}

FakeReply FakeReply::transport_failure(TransportStatus status, std::string message) {
    return failure(make_transport_failure(status, std::move(message)));
}

FakeReply FakeReply::failure(std::exception_ptr error) {
    // Rethrowing a null exception_ptr is undefined, so it is refused while scripting and not later
    // in take().
    if (!error) throw ArgumentNullException("error");
    FakeReply reply;
    reply.outcome_ = std::move(error);
    return reply;
}

// A default-built reply holds monostate, the variant's first alternative, which is what
// is_silence() tests.
FakeReply FakeReply::silence() { return FakeReply(); }

FakeReply FakeReply::after(Duration d) && {
    if (d < Duration::zero()) throw ArgumentOutOfRangeException("d", "A latency cannot be negative.");
    latency_ = d;
    return std::move(*this);
}

// Copies the response out, so the same reply can be taken again.
HttpResponse FakeReply::take() const {
    if (const auto* error = std::get_if<std::exception_ptr>(&outcome_)) std::rethrow_exception(*error);
    if (const auto* response = std::get_if<HttpResponse>(&outcome_)) return *response;
    throw InvalidOperationException("A silent reply has no response.");
}

// What a request under way touches after its send() returned: it may outlive the client.
struct FakeHttpClient::Shared {
    std::atomic<int> in_flight{0};
    std::atomic<int> max_in_flight{0};

    void enter() {
        // The loop only ever raises the maximum. If threads enter with 3 and 4 and the 4 is stored
        // first, the exchange for 3 fails, reloads seen as 4 and stops.
        const int now = in_flight.fetch_add(1) + 1;
        int seen = max_in_flight.load();
        while (now > seen && !max_in_flight.compare_exchange_weak(seen, now)) {
        }
    }
    void leave() { in_flight.fetch_sub(1); }
};

FakeHttpClient::FakeHttpClient() : shared_(std::make_shared<Shared>()) {}
FakeHttpClient::~FakeHttpClient() = default;

void FakeHttpClient::route(std::string method, std::string uri, Handler handler) {
    if (!handler) throw ArgumentNullException("handler");
    std::lock_guard lock(mu_);
    // A later route for the same method and URI replaces the earlier one.
    routes_[{std::move(method), std::move(uri)}] = std::move(handler);
}

void FakeHttpClient::route(std::string method, std::string uri, FakeReply reply) {
    route(std::move(method), std::move(uri), [reply = std::move(reply)](const HttpRequest&) { return reply; });
}

void FakeHttpClient::script(std::string method, std::string uri, std::vector<FakeReply> replies) {
    if (replies.empty()) throw ArgumentException("A script needs at least one reply.", "replies");
    struct Script {
        std::mutex mu;
        std::vector<FakeReply> replies;
        std::size_t next = 0;
    };
    // Shared because pick() copies the handler for each request: the copies must advance one
    // common position, or every call would get the first reply.
    auto script = std::make_shared<Script>();
    script->replies = std::move(replies);
    route(std::move(method), std::move(uri), [script](const HttpRequest&) {
        std::lock_guard lock(script->mu);
        // With two replies the calls read index 0, 1, 1 and so on; the list is never empty, so the
        // subtraction cannot wrap.
        const std::size_t i = std::min(script->next, script->replies.size() - 1);
        ++script->next;
        return script->replies[i];
    });
}

void FakeHttpClient::set_fallback(Handler handler) {
    std::lock_guard lock(mu_);
    // An empty handler is accepted and brings back the plain 404.
    fallback_ = std::move(handler);
}

void FakeHttpClient::set_latency(Duration d) {
    if (d < Duration::zero()) throw ArgumentOutOfRangeException("d", "A latency cannot be negative.");
    std::lock_guard lock(mu_);
    latency_ = d;
}

FakeReply FakeHttpClient::pick(const HttpRequest& request) {
    Handler handler;
    Duration latency;
    {
        // The handler is copied out and called unlocked, so it may call back into this client
        // without deadlocking on mu_.
        std::lock_guard lock(mu_);
        auto found = routes_.find({request.method, request.uri});
        handler = found != routes_.end() ? found->second : fallback_;
        latency = latency_;
    }
    FakeReply reply = handler ? handler(request) : FakeReply::respond(404);
    // Tests whether a latency was set, not its value: after(0) stays immediate even when the
    // client's default is longer. From here on the optional is filled, which send() relies on when
    // it dereferences it.
    if (!reply.latency()) reply = std::move(reply).after(latency);
    return reply;
}

async::Task<HttpResponse> FakeHttpClient::send(HttpRequest request, async::CancellationToken token) {
    {
        std::lock_guard lock(mu_);
        log_.push_back(request);
    }
    // Runs after logging, so refused requests are counted too, and before the token check, so a
    // bad request with a canceled token reports the bad request.
    check_request(request);
    token.throw_if_cancellation_requested();
    const FakeReply reply = pick(request);
    // Lives in the coroutine frame and holds its own reference to the counters, so the count drops
    // on a response, a failure or a cancellation alike.
    struct Counted {
        explicit Counted(std::shared_ptr<Shared> s) : shared(std::move(s)) { shared->enter(); }
        ~Counted() { shared->leave(); }
        std::shared_ptr<Shared> shared;
    } counted(shared_);
    // Nothing of `this` is touched past here: a request may outlive its client.
    if (reply.is_silence()) {
        // Nothing completes this source, so only the token can end the wait.
        async::TaskCompletionSource<> never;
        co_await async::with_cancellation(never.task(), token).resume_anywhere();
    } else if (*reply.latency() > Duration::zero()) {
        co_await async::delay(*reply.latency(), token).resume_anywhere();
    }
    co_return reply.take();
}

std::vector<HttpRequest> FakeHttpClient::requests() const {
    std::lock_guard lock(mu_);
    return log_;
}

std::size_t FakeHttpClient::request_count() const {
    std::lock_guard lock(mu_);
    return log_.size();
}

std::size_t FakeHttpClient::count(std::string_view method, std::string_view uri) const {
    std::lock_guard lock(mu_);
    return static_cast<std::size_t>(std::count_if(
        log_.begin(), log_.end(), [&](const HttpRequest& r) { return r.method == method && r.uri == uri; }));
}

void FakeHttpClient::clear_requests() {
    std::lock_guard lock(mu_);
    log_.clear();
}

// Clearing the log resets neither counter.
int FakeHttpClient::in_flight() const { return shared_->in_flight.load(); }
int FakeHttpClient::max_in_flight() const { return shared_->max_in_flight.load(); }

}  // namespace plat::net
