#pragma once

#include <cstddef>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "platform/testing/loopback/loopback_http_server.hpp"
#include "platform/testing/loopback/test_certificate.hpp"

namespace zarn::testing {

// The account service on a loopback server, speaking exactly the client's two calls:
// POST /v1.0/auth/register without a body, and POST /v1.0/auth/refresh with
// "application/json; charset=utf-8" and {"refreshToken":<text>,"fbAccessToken":null}; neither
// with an Authorization header. A call that breaks that contract fails the test (and is answered
// 500). Both answer a state with a new refresh token and identity token each time (rotation),
// unless a test set another answer. Handlers run on the server's threads; everything here is
// thread-safe.
class LoopbackAccountService {
public:
    static constexpr const char* kRegisterPath = "/v1.0/auth/register";
    static constexpr const char* kRefreshPath = "/v1.0/auth/refresh";

    // Plain HTTP.
    LoopbackAccountService();
    // HTTPS, presenting the certificate.
    explicit LoopbackAccountService(const plat::testing::TestCertificate& certificate);
    // Stops the server first: a handler still running must not see the state below go.
    ~LoopbackAccountService();

    plat::testing::LoopbackHttpServer& Server() { return _server; }
    // The server's root, "https://127.0.0.1:<port>".
    std::string Endpoint() const { return _server.base_url(); }

    // Both calls answer this from now on (a status, a body of the test's, a stall); none: states.
    void AnswerWith(std::optional<plat::testing::LoopbackReply> reply);
    // The "idTokenTtl" of the states answered from now on; none leaves the key out.
    void SetIdentityTokenTtl(std::optional<int> seconds);

    std::size_t RegisterCalls() const;
    std::size_t RefreshCalls() const;
    // The refresh tokens the client sent, in order.
    std::vector<std::string> RefreshTokensReceived() const;
    // The account of the states answered, and the tokens of the last one.
    std::string UserId() const;
    std::string LastRefreshToken() const;
    std::string LastIdentityToken() const;
    // Every token answered or received, for checks that none of them reached a log or a file.
    std::vector<std::string> Secrets() const;

private:
    void Route();
    plat::testing::LoopbackReply Answer(const plat::testing::LoopbackRequest& request, bool refresh);
    // A contract violation: fails the test.
    static std::optional<std::string> CheckRequest(const plat::testing::LoopbackRequest& request, bool refresh);

    plat::testing::LoopbackHttpServer _server;
    mutable std::mutex _mutex;
    std::optional<plat::testing::LoopbackReply> _answer;
    std::optional<int> _ttl = 3600;
    std::size_t _registers = 0, _refreshes = 0, _issued = 0;
    std::vector<std::string> _received, _secrets;
    std::string _userId = "loopback-user", _refreshToken, _identityToken;
};

}  // namespace zarn::testing
