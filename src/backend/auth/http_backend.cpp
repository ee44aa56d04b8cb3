#include "backend/auth/http_backend.hpp"

#include <utility>

#include "backend/auth/auth_json_http_serializer.hpp"
#include "backend/auth/http_backend_json.hpp"
#include "backend/http/http_helpers.hpp"
#include "backend/model/auth/auth_exceptions.hpp"
#include "platform/base/format.hpp"

namespace zarn::auth::meta {

namespace {

constexpr const char* kRegisterPath = "/{0}/auth/register";
constexpr const char* kRefreshPath = "/{0}/auth/refresh";

bool IsEmpty(const std::optional<std::string>& text) { return !text || text->empty(); }

InvalidResponseException Failed(const std::string& method, const std::string& uri,
                                const plat::net::HttpResponse& response) {
    return InvalidResponseException(plat::format("Failed {0} {1}, reason: {2}", method, uri, response.reason));
}

AuthUser ExtractUser(const std::optional<HttpBackend::StateResponse>& body) {
    if (!body || !body->User) throw InvalidResponseException("No user in backend response");
    const HttpBackend::UserResponse& user = *body->User;
    std::vector<AuthUserLink> links;
    if (user.Links)
        for (const std::optional<HttpBackend::LinkResponse>& link : *user.Links)
            if (link) links.push_back(AuthUserLink{AuthProvider::FromNullable(link->Type), link->ID});
    if (user.ID.empty()) throw InvalidResponseException("Invalid user in backend response");
    return AuthUser{user.ID, user.Name, user.ProfilePictureUrl, std::move(links)};
}

AuthRefreshToken ExtractRefreshToken(const std::optional<HttpBackend::StateResponse>& body) {
    if (!body) throw InvalidResponseException("Missing refresh token in response");
    if (IsEmpty(body->RefreshToken)) throw InvalidResponseException("Invalid refresh token in response");
    return AuthRefreshToken{body->RefreshToken};
}

AuthIdentityToken ExtractIdentityToken(const std::optional<HttpBackend::StateResponse>& body, const IAuthClock& clock) {
    const plat::DateTime now = clock.NowUTC();
    if (!body) throw InvalidResponseException("Missing identity token in response");
    if (IsEmpty(body->IdentityToken)) throw InvalidResponseException("Invalid identity token in response");
    return AuthIdentityToken{body->IdentityToken, now.add_ticks(static_cast<std::int64_t>(body->IdentityTokenTTL) *
                                                                plat::DateTime::kTicksPerSecond)};
}

}  // namespace

HttpBackend::HttpBackend(std::shared_ptr<IAuthClock> clock, std::shared_ptr<http::IHttpRequester> requester,
                         std::string baseUri, std::string version)
    : _clock(std::move(clock)),
      _requester(std::move(requester)),
      _baseUri(std::move(baseUri)),
      _version(std::move(version)) {
    if (!_clock) throw plat::ArgumentNullException("clock");
    if (!_requester) throw plat::ArgumentNullException("requester");
}

AuthBackendIdentity HttpBackend::Extract(const std::optional<StateResponse>& body, const IAuthClock& clock) {
    AuthUser user = ExtractUser(body);
    AuthRefreshToken refreshToken = ExtractRefreshToken(body);
    AuthIdentityToken identityToken = ExtractIdentityToken(body, clock);
    return {std::move(user), std::move(refreshToken), std::move(identityToken)};
}

std::string HttpBackend::Uri(const char* pathFormat) const {
    return http::RelativeFromPath(_baseUri, plat::format(pathFormat, _version));
}

plat::async::Task<AuthBackendIdentity> HttpBackend::ReadIdentity(plat::net::HttpResponse response) const {
    const std::optional<StateResponse> body =
        co_await http::ReadJson<std::optional<StateResponse>>(response, AuthJsonHttpSerializer::Instance);
    co_return Extract(body, *_clock);
}

plat::async::Task<AuthBackendIdentity> HttpBackend::Register(plat::async::CancellationToken token) {
    plat::net::HttpRequest request("POST", Uri(kRegisterPath));
    const std::string uri = request.uri;
    const plat::net::HttpResponse response = co_await _requester->Request(std::move(request), token);
    if (!response.is_success()) throw Failed("POST", uri, response);
    co_return co_await ReadIdentity(response);
}

plat::async::Task<AuthBackendIdentity> HttpBackend::Refresh(AuthRefreshToken refreshToken,
                                                            plat::async::CancellationToken token) {
    plat::net::HttpRequest request("POST", Uri(kRefreshPath));
    // The refresh token travels in the body only.
    http::WriteJson(request, AuthJsonHttpSerializer::Instance, RefreshRequest{refreshToken.Token, std::nullopt});
    const std::string uri = request.uri;
    const plat::net::HttpResponse response = co_await _requester->Request(std::move(request), token);
    if (!response.is_success()) {
        if (response.status == 400) throw InvalidRefreshTokenException("Invalid refresh token: " + response.reason);
        if (response.status == 404) throw InvalidUserException("User not found: " + response.reason);
        throw Failed("POST", uri, response);
    }
    co_return co_await ReadIdentity(response);
}

}  // namespace zarn::auth::meta
