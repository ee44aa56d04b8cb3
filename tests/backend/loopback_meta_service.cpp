/*
 * Adds data-deletion and ping routes to the HTTPS server of the account service it holds. A
 * deletion or status request passes CheckRequest first; a valid one is recorded and gets the
 * answer currently set, while a bad one fails the test and is not recorded. One mutex guards the
 * answers and the recorded calls, since handlers and tests both use them.
 */
#include "loopback_meta_service.hpp"

#include <gtest/gtest.h>

#include <utility>

#include "platform/sys/json.hpp"

namespace zarn::testing {

using plat::testing::LoopbackReply;
using plat::testing::LoopbackRequest;

LoopbackMetaService::LoopbackMetaService(const plat::testing::TestCertificate& certificate, std::string base)
    : _base(std::move(base)),
      _deletionAnswer(Job("\"Queued\"")),
      _statusAnswer(Job("\"Queued\"")),
      _pingAnswer(LoopbackReply::ok()),
      _account(certificate) {
    // The root is read here and not in the initializer list, because it is declared before the
    // account service whose server supplies it.
    _root = Server().base_url();
    // The paths are made by plain joining, so "/meta/" gives "/meta/v1.0/gdpr/delete". A lone "/"
    // passes both tests. A bad base fails the test, but construction goes on.
    if (!_base.starts_with("/") || !_base.ends_with("/")) ADD_FAILURE() << "a base path is /.../, not " << _base;
    Server().route("POST", DeletePath(), [this](const LoopbackRequest& r) { return Answer(r, true); });
    Server().route("GET", StatusPath(), [this](const LoopbackRequest& r) { return Answer(r, false); });
    Server().route("GET", kPingPath, [this](const LoopbackRequest&) {
        std::lock_guard lock(_mutex);
        return _pingAnswer;
    });
}

// The handlers use this object, so the server is stopped while the members are still there.
LoopbackMetaService::~LoopbackMetaService() { Server().stop(); }

std::string LoopbackMetaService::Endpoint() const { return _root + _base; }

std::string LoopbackMetaService::PingUrl() const { return _root + kPingPath; }

std::string LoopbackMetaService::DeletePath() const { return _base + "v1.0/gdpr/delete"; }

std::string LoopbackMetaService::StatusPath() const { return _base + "v1.0/gdpr/status"; }

std::string LoopbackMetaService::ManifestServices() const { return R"({"meta-prod":")" + Endpoint() + "\"}"; }

LoopbackReply LoopbackMetaService::Job(std::string_view state) {
    // The state goes in unquoted: "1" yields "state":1, and a text state must bring its own
    // quotes.
    return LoopbackReply::ok(R"({"job":{"kind":"Delete","state":)" + std::string(state) +
                                 R"(,"url":null,"createdAt":"2027-01-01T00:00:00Z","endedAt":null}})",
                             "application/json; charset=utf-8");
}

// Returns an empty string for a valid request, otherwise the end of a sentence that Answer puts
// after the method and path.
std::string LoopbackMetaService::CheckRequest(const LoopbackRequest& request, bool deletion) {
    const std::optional<std::string> authorization = request.headers.get("Authorization");
    // An empty token leaves "Bearer" once the header's trailing space is trimmed.
    if (!authorization || (*authorization != "Bearer" && !authorization->starts_with("Bearer ")))
        return "has no bearer token";
    if (!request.query.empty()) return "has a query";
    if (!deletion) return request.body.empty() ? "" : "has a body";
    // A missing header compares unequal to the text, so it is refused too.
    if (request.headers.get("Content-Type") != "application/json; charset=utf-8") return "is not UTF-8 JSON";
    try {
        const plat::sys::JsonValue body = plat::sys::parse_json(request.body);
        // Two members, with both names present, leave no room for a third. The contains tests come
        // before the lookups, so a missing name is reported without being read.
        if (!body.is_object() || body.size() != 2 || !body.contains("idfa") || !body["idfa"].is_null() ||
            !body.contains("gaid") || !(body["gaid"].is_string() || body["gaid"].is_null()))
            return "body is not {\"idfa\":null,\"gaid\":<text or null>}";
    } catch (const std::exception&) {
        return "body is not JSON";
    }
    return "";
}

LoopbackReply LoopbackMetaService::Answer(const LoopbackRequest& request, bool deletion) {
    if (const std::string violation = CheckRequest(request, deletion); !violation.empty()) {
        ADD_FAILURE() << "the data-deletion service was called against its contract: " << request.method << " "
                      << request.path << " " << violation;
        return LoopbackReply::with_status(500, "contract");
    }
    const std::string authorization = *request.headers.get("Authorization");
    // "Bearer " is 7 characters long: "Bearer abc" gives "abc", and the trimmed "Bearer" of 6
    // gives an empty token.
    Call call{authorization.size() > 7 ? authorization.substr(7) : std::string(), request.body};
    // Recording the call and picking its answer happen under one lock.
    std::lock_guard lock(_mutex);
    (deletion ? _deletions : _statuses).push_back(std::move(call));
    return deletion ? _deletionAnswer : _statusAnswer;
}

void LoopbackMetaService::AnswerDeletionWith(LoopbackReply reply) {
    std::lock_guard lock(_mutex);
    _deletionAnswer = std::move(reply);
}

void LoopbackMetaService::AnswerStatusWith(LoopbackReply reply) {
    std::lock_guard lock(_mutex);
    _statusAnswer = std::move(reply);
}

void LoopbackMetaService::AnswerPingWith(LoopbackReply reply) {
    std::lock_guard lock(_mutex);
    _pingAnswer = std::move(reply);
}

void LoopbackMetaService::StallEverything() {
    // The account service is switched before the lock is taken, so the change is not one atomic
    // step; make it before the calls that should stall.
    _account.AnswerWith(LoopbackReply::silent());
    std::lock_guard lock(_mutex);
    _deletionAnswer = _statusAnswer = _pingAnswer = LoopbackReply::silent();
}

std::vector<LoopbackMetaService::Call> LoopbackMetaService::DeletionCalls() const {
    std::lock_guard lock(_mutex);
    return _deletions;
}

std::vector<LoopbackMetaService::Call> LoopbackMetaService::StatusCalls() const {
    std::lock_guard lock(_mutex);
    return _statuses;
}

}  // namespace zarn::testing
