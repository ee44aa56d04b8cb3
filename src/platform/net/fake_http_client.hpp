#pragma once

#include <cstddef>
#include <exception>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "platform/base/time.hpp"
#include "platform/net/http_client.hpp"
#include "platform/net/transport_error.hpp"

namespace plat::net {

// One scripted answer of the fake client: a response, or a failure raised as the real client
// raises it, after a latency in virtual time.
class FakeReply {
public:
    // The reason is the standard phrase of the status.
    static FakeReply respond(int status, std::string body = {}, HttpHeaders headers = {});
    static FakeReply respond(HttpResponse response);
    // HttpRequestError around a TransportError of that status, as CurlHttpClient raises it.
    static FakeReply transport_failure(TransportStatus status, std::string message = "scripted transport failure");
    // Exactly this failure, raised as it is (a TransportError raised directly, anything else).
    static FakeReply failure(std::exception_ptr error);
    // No answer: the request ends only when its token is canceled.
    static FakeReply silence();

    // Answers after d on the runtime's timer service (virtual time under a manual clock); the
    // token cancels the wait. Replaces the client's default latency for this reply.
    FakeReply after(Duration d) &&;

    bool is_silence() const noexcept { return std::holds_alternative<std::monostate>(outcome_); }
    const std::optional<Duration>& latency() const noexcept { return latency_; }
    // The response, or the failure rethrown. Not for a silence.
    HttpResponse take() const;

private:
    std::variant<std::monostate, HttpResponse, std::exception_ptr> outcome_;
    std::optional<Duration> latency_;
};

// A scripted IHttpClient for unit tests: routes by method and exact URI, logs every request, and
// answers after a latency in virtual time. Thread-safe. A request no route takes gets the
// fallback (404 unless set). Like the real client it refuses what check_request() refuses and
// ends canceled when the token is (or becomes) canceled before the answer.
class FakeHttpClient final : public IHttpClient {
public:
    using Handler = std::function<FakeReply(const HttpRequest&)>;

    FakeHttpClient();
    ~FakeHttpClient() override;
    FakeHttpClient(const FakeHttpClient&) = delete;
    FakeHttpClient& operator=(const FakeHttpClient&) = delete;

    // Every call to this method and URI is answered by the handler (called on the sending thread).
    void route(std::string method, std::string uri, Handler handler);
    // The same reply every call.
    void route(std::string method, std::string uri, FakeReply reply);
    // One reply per call, in order; the last one repeats.
    void script(std::string method, std::string uri, std::vector<FakeReply> replies);
    void set_fallback(Handler handler);
    // The latency of replies that set none (0 unless set: the answer is there at once).
    void set_latency(Duration d);

    async::Task<HttpResponse> send(HttpRequest request, async::CancellationToken token = {}) override;

    // Every request received (also refused and canceled ones), in order.
    std::vector<HttpRequest> requests() const;
    std::size_t request_count() const;
    std::size_t count(std::string_view method, std::string_view uri) const;
    void clear_requests();
    // Requests waiting for their answer now, and the most there ever were at once.
    int in_flight() const;
    int max_in_flight() const;

private:
    struct Shared;
    FakeReply pick(const HttpRequest& request);

    mutable std::mutex mu_;
    std::map<std::pair<std::string, std::string>, Handler> routes_;
    Handler fallback_;
    Duration latency_{0};
    std::vector<HttpRequest> log_;
    std::shared_ptr<Shared> shared_;
};

}  // namespace plat::net
