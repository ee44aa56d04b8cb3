#pragma once

#include <cstddef>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "loopback_account_service.hpp"
#include "platform/testing/loopback/loopback_http_server.hpp"
#include "platform/testing/loopback/test_certificate.hpp"

namespace zarn::testing {

// The meta service on one HTTPS loopback server: the account service's routes (see
// LoopbackAccountService) and the data-deletion service's, under the endpoint's base path:
// POST <base>v1.0/gdpr/delete with "Authorization: Bearer <t>" (t may be empty),
// "application/json; charset=utf-8" and {"idfa":null,"gaid":<text or null>}, and
// GET <base>v1.0/gdpr/status with the bearer token and no body. A call against that contract
// fails the test (and is answered 500). Both answer a queued deletion job unless a test set
// another answer. GET /ping answers the connectivity listener. Thread-safe.
class LoopbackMetaService {
public:
    static constexpr const char* kPingPath = "/ping";

    // What one deletion call carried.
    struct Call {
        std::string Token;  // after "Bearer "
        std::string Body;   // as sent
    };

    // base: the endpoint's path, ending with "/".
    explicit LoopbackMetaService(const plat::testing::TestCertificate& certificate, std::string base = "/");
    ~LoopbackMetaService();
    LoopbackMetaService(const LoopbackMetaService&) = delete;
    LoopbackMetaService& operator=(const LoopbackMetaService&) = delete;

    LoopbackAccountService& Account() { return _account; }
    plat::testing::LoopbackHttpServer& Server() { return _account.Server(); }
    // "https://127.0.0.1:<port><base>", the endpoint the client manifest names.
    std::string Endpoint() const;
    std::string PingUrl() const;
    std::string DeletePath() const;
    std::string StatusPath() const;
    // The client manifest's "services" object naming this server "meta-prod".
    std::string ManifestServices() const;

    // A 200 answer with a deletion job whose "state" is the JSON value given ("\"Done\"", "1").
    static plat::testing::LoopbackReply Job(std::string_view state);

    // What each route answers from now on.
    void AnswerDeletionWith(plat::testing::LoopbackReply reply);
    void AnswerStatusWith(plat::testing::LoopbackReply reply);
    void AnswerPingWith(plat::testing::LoopbackReply reply);
    // Every route (account, deletion, ping) reads the request and never answers.
    void StallEverything();

    std::vector<Call> DeletionCalls() const;
    std::vector<Call> StatusCalls() const;

private:
    plat::testing::LoopbackReply Answer(const plat::testing::LoopbackRequest& request, bool deletion);
    static std::string CheckRequest(const plat::testing::LoopbackRequest& request, bool deletion);

    // Before the account service, so that its server stops before these go.
    std::string _base;
    std::string _root;  // "https://127.0.0.1:<port>"
    mutable std::mutex _mutex;
    plat::testing::LoopbackReply _deletionAnswer, _statusAnswer, _pingAnswer;
    std::vector<Call> _deletions, _statuses;
    LoopbackAccountService _account;
};

}  // namespace zarn::testing
