#pragma once

#include <chrono>
#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/net/http_headers.hpp"

namespace plat::testing {

class TestCertificate;

// One request as the server received it.
struct LoopbackRequest {
    std::string method;
    std::string path;   // without the query
    std::string query;  // after "?", as sent; empty when none
    net::HttpHeaders headers;
    std::string body;
    // The client's end of the connection: requests on one kept-alive connection share it.
    int remote_port = 0;
};

// How a route answers one request.
struct LoopbackReply {
    enum class Behaviour {
        Answer,              // the status, headers and body
        Silent,              // reads the request, then never answers (until the server stops)
        PartialBody,         // announces the whole body's length, sends partial_bytes of it, closes
        CloseWithoutAnswer,  // reads the request and closes the connection
    };

    int status = 200;
    std::string body;
    std::string content_type = "text/plain";
    std::vector<std::pair<std::string, std::string>> headers;
    Behaviour behaviour = Behaviour::Answer;
    std::size_t partial_bytes = 0;
    // Answer: sends the body in chunks without announcing its length.
    bool chunked = false;
    // Answers (or behaves) only after this long in real time; the server's stop cuts it short.
    std::chrono::milliseconds delay{0};

    static LoopbackReply ok(std::string body = {}, std::string content_type = "text/plain");
    static LoopbackReply with_status(int status, std::string body = {});
    static LoopbackReply silent();
    static LoopbackReply partial_body(std::string body, std::size_t bytes_sent);
    static LoopbackReply close_without_answer();
    LoopbackReply late(std::chrono::milliseconds d) &&;
    LoopbackReply in_chunks() &&;
    LoopbackReply with_header(std::string name, std::string value) &&;
};

// A real HTTP or HTTPS server for tests, bound to 127.0.0.1 on an ephemeral port and nowhere
// else. Routes are scripted per test (by method and path; a request no route takes gets 404);
// every request is logged and counted per path. Handlers run on the server's threads. Stopping
// (the destructor does) ends silent and late answers and waits a bounded time for the rest.
class LoopbackHttpServer {
public:
    using Handler = std::function<LoopbackReply(const LoopbackRequest&)>;
    // Connections served at once (each kept alive until a second idle), silent ones included.
    static constexpr int kConnections = 64;

    // HTTP.
    LoopbackHttpServer();
    // HTTPS, presenting the certificate.
    explicit LoopbackHttpServer(const TestCertificate& certificate);
    ~LoopbackHttpServer();
    LoopbackHttpServer(const LoopbackHttpServer&) = delete;
    LoopbackHttpServer& operator=(const LoopbackHttpServer&) = delete;

    // May be called while the server runs; replaces a route of the same method and path.
    void route(std::string method, std::string path, Handler handler);
    void route(std::string method, std::string path, LoopbackReply reply);

    int port() const noexcept { return port_; }
    bool is_https() const noexcept { return https_; }
    // "http://127.0.0.1:<port>" (or https).
    std::string base_url() const;
    // base_url() + path_and_query.
    std::string url(std::string_view path_and_query) const;

    std::vector<LoopbackRequest> requests() const;
    std::size_t count(std::string_view path) const;
    std::size_t total_count() const;
    // Waits until at least n requests for the path have arrived; false after the timeout.
    bool wait_for_count(std::string_view path, std::size_t n,
                        std::chrono::milliseconds timeout = std::chrono::seconds(5)) const;

    // Stops listening, releases silent and late handlers, and joins the server's threads.
    // Idempotent.
    void stop();

private:
    void start();

    struct Impl;
    std::unique_ptr<Impl> impl_;
    int port_ = 0;
    bool https_ = false;
};

}  // namespace plat::testing
