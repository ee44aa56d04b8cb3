#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "backend/auth/i_auth_backend.hpp"
#include "backend/model/auth/i_auth_clock.hpp"
#include "backend/model/http/i_http_requester.hpp"

namespace zarn::auth::meta {

// The account service over HTTPS: POST /<version>/auth/register (no body) and
// POST /<version>/auth/refresh (the refresh token in a JSON body), both from the endpoint's root
// and neither with an Authorization header. Keeps no state between calls; never retries.
class HttpBackend final : public IAuthBackend {
public:
    // The wire records. A JSON null in place of one of them is no record.
    struct RefreshRequest {
        std::optional<std::string> RefreshToken;
        // Never set by the client: always sent as null.
        std::optional<std::string> FBAccessToken;
    };
    struct LinkResponse {
        std::optional<std::string> Type;
        std::string ID;
    };
    struct UserResponse {
        std::string ID;
        std::optional<std::string> Name;
        std::optional<std::string> ProfilePictureUrl;
        // Null entries are skipped.
        std::optional<std::vector<std::optional<LinkResponse>>> Links;
    };
    struct StateResponse {
        std::optional<std::string> IdentityToken;
        // Seconds; missing counts as 0, so the token expires as it arrives.
        std::int32_t IdentityTokenTTL = 0;
        std::optional<std::string> RefreshToken;
        std::optional<UserResponse> User;
    };

    HttpBackend(std::shared_ptr<IAuthClock> clock, std::shared_ptr<http::IHttpRequester> requester, std::string baseUri,
                std::string version);

    // A non-2xx answer fails with InvalidResponseException "Failed POST <uri>, reason: <phrase>".
    plat::async::Task<AuthBackendIdentity> Register(plat::async::CancellationToken token) override;
    // 400: InvalidRefreshTokenException, 404: InvalidUserException, any other non-2xx answer:
    // InvalidResponseException.
    plat::async::Task<AuthBackendIdentity> Refresh(AuthRefreshToken refreshToken,
                                                   plat::async::CancellationToken token) override;

    // The triple of a 2xx body, or InvalidResponseException naming the first of user, refresh
    // token and identity token that is missing. The identity token expires TTL seconds after the
    // clock's time, read once.
    static AuthBackendIdentity Extract(const std::optional<StateResponse>& body, const IAuthClock& clock);

private:
    std::string Uri(const char* pathFormat) const;
    plat::async::Task<AuthBackendIdentity> ReadIdentity(plat::net::HttpResponse response) const;

    std::shared_ptr<IAuthClock> _clock;
    std::shared_ptr<http::IHttpRequester> _requester;
    std::string _baseUri;
    std::string _version;
};

}  // namespace zarn::auth::meta
