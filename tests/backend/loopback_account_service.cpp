#include "loopback_account_service.hpp"

#include <gtest/gtest.h>

#include "platform/sys/crypto.hpp"
#include "platform/sys/json.hpp"

namespace zarn::testing {

using plat::testing::LoopbackReply;
using plat::testing::LoopbackRequest;

namespace {

// Long enough that no 8-character piece of it turns up by chance in what may be logged.
std::string NewToken(const char* kind, std::size_t n) {
    return std::string(kind) + "-" + std::to_string(n) + "-" + plat::sys::hex_lower(plat::sys::random_bytes(24));
}

}  // namespace

LoopbackAccountService::LoopbackAccountService() { Route(); }

LoopbackAccountService::LoopbackAccountService(const plat::testing::TestCertificate& certificate)
    : _server(certificate) {
    Route();
}

LoopbackAccountService::~LoopbackAccountService() { _server.stop(); }

void LoopbackAccountService::Route() {
    _server.route("POST", kRegisterPath, [this](const LoopbackRequest& r) { return Answer(r, false); });
    _server.route("POST", kRefreshPath, [this](const LoopbackRequest& r) { return Answer(r, true); });
}

std::optional<std::string> LoopbackAccountService::CheckRequest(const LoopbackRequest& request, bool refresh) {
    if (request.headers.get("Authorization")) return "carries an Authorization header";
    if (!request.query.empty()) return "has a query";
    if (!refresh) {
        if (!request.body.empty()) return "has a body";
        return std::nullopt;
    }
    if (request.headers.get("Content-Type") != "application/json; charset=utf-8") return "is not UTF-8 JSON";
    try {
        const plat::sys::JsonValue body = plat::sys::parse_json(request.body);
        if (!body.is_object() || body.size() != 2 || !body.contains("refreshToken") ||
            !body["refreshToken"].is_string() || !body.contains("fbAccessToken") || !body["fbAccessToken"].is_null())
            return "body is not {\"refreshToken\":<text>,\"fbAccessToken\":null}";
    } catch (const std::exception&) {
        return "body is not JSON";
    }
    return std::nullopt;
}

LoopbackReply LoopbackAccountService::Answer(const LoopbackRequest& request, bool refresh) {
    if (const std::optional<std::string> violation = CheckRequest(request, refresh)) {
        ADD_FAILURE() << "the account service was called against its contract: " << request.path << " " << *violation;
        return LoopbackReply::with_status(500, "contract");
    }
    std::lock_guard lock(_mutex);
    if (refresh) {
        ++_refreshes;
        const std::string sent = plat::sys::parse_json(request.body)["refreshToken"].get<std::string>();
        _received.push_back(sent);
        _secrets.push_back(sent);
    } else {
        ++_registers;
    }
    if (_answer) return *_answer;
    ++_issued;
    _refreshToken = NewToken("refresh", _issued);
    _identityToken = NewToken("identity", _issued);
    _secrets.push_back(_refreshToken);
    _secrets.push_back(_identityToken);
    std::string body = R"({"idToken":")" + _identityToken + "\",";
    if (_ttl) body += "\"idTokenTtl\":" + std::to_string(*_ttl) + ",";
    body += R"("refreshToken":")" + _refreshToken + R"(","user":{"id":")" + _userId +
            R"(","name":null,"picture":null,"links":[]}})";
    return LoopbackReply::ok(std::move(body), "application/json");
}

void LoopbackAccountService::AnswerWith(std::optional<LoopbackReply> reply) {
    std::lock_guard lock(_mutex);
    _answer = std::move(reply);
}

void LoopbackAccountService::SetIdentityTokenTtl(std::optional<int> seconds) {
    std::lock_guard lock(_mutex);
    _ttl = seconds;
}

std::size_t LoopbackAccountService::RegisterCalls() const {
    std::lock_guard lock(_mutex);
    return _registers;
}

std::size_t LoopbackAccountService::RefreshCalls() const {
    std::lock_guard lock(_mutex);
    return _refreshes;
}

std::vector<std::string> LoopbackAccountService::RefreshTokensReceived() const {
    std::lock_guard lock(_mutex);
    return _received;
}

std::string LoopbackAccountService::UserId() const {
    std::lock_guard lock(_mutex);
    return _userId;
}

std::string LoopbackAccountService::LastRefreshToken() const {
    std::lock_guard lock(_mutex);
    return _refreshToken;
}

std::string LoopbackAccountService::LastIdentityToken() const {
    std::lock_guard lock(_mutex);
    return _identityToken;
}

std::vector<std::string> LoopbackAccountService::Secrets() const {
    std::lock_guard lock(_mutex);
    return _secrets;
}

}  // namespace zarn::testing
