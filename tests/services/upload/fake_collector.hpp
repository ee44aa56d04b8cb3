#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "platform/net/http_headers.hpp"
#include "platform/testing/loopback/loopback_http_server.hpp"

namespace zarn::analytics::testing {

// The analytics collector for tests, on 127.0.0.1: it keeps every request, answers from a script
// (a status, a stall past the client's time-out, or a closed connection). The server inflates a
// gzip body before any handler sees it (RawBody is the restored body; the "Content-Length" header
// keeps the size on the wire), so Gunzip checks our compression with the system's own `gzip -dc`.
class FakeCollector {
public:
    static constexpr const char* Path = "/v1.0/analytics/send";

    struct Answer {
        enum class Kind { Status, Stall, Close };
        Kind What = Kind::Status;
        int Status = 200;

        static Answer With(int status) { return {Kind::Status, status}; }
        static Answer Stall() { return {Kind::Stall, 0}; }
        static Answer Close() { return {Kind::Close, 0}; }
    };

    struct Received {
        std::string Method;
        std::string Path;
        plat::net::HttpHeaders Headers;
        // As restored by the server.
        std::string RawBody;
        // What the collector answered: a status, or 0 for a stall or a closed connection.
        int Answered = 0;
    };

    // Answers 200 to everything until scripted.
    FakeCollector();

    // The answers to the next requests, in order; `after` for every one beyond them.
    void Script(std::vector<Answer> answers, Answer after = Answer::With(200));
    std::string BaseURL() const { return _server.base_url(); }
    // Stops the server: later requests find a closed port.
    void Stop() { _server.stop(); }

    std::vector<Received> Requests() const;
    std::size_t Count() const;
    // Waits (real time) until n requests have come.
    bool WaitForCount(std::size_t n, std::chrono::milliseconds limit = std::chrono::seconds(10)) const;

    // What `gzip -dc` makes of the bytes; nothing when it fails.
    static std::optional<std::string> Gunzip(const std::string& bytes);
    // The "event_id"s of a body's events; nothing when it is not the expected JSON.
    static std::optional<std::vector<std::string>> EventIds(const std::string& json);

private:
    plat::testing::LoopbackReply Reply(const plat::testing::LoopbackRequest& request);

    mutable std::mutex _lock;
    std::deque<Answer> _script;
    Answer _after = Answer::With(200);
    std::vector<Received> _received;
    plat::testing::LoopbackHttpServer _server;
};

}  // namespace zarn::analytics::testing
