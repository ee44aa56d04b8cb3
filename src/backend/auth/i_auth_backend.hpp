#pragma once

#include <tuple>

#include "backend/model/auth/auth_identity_token.hpp"
#include "backend/model/auth/auth_refresh_token.hpp"
#include "backend/model/auth/auth_user.hpp"
#include "platform/async/cancellation.hpp"
#include "platform/async/task.hpp"

namespace zarn::auth::meta {

// What the account service answers: the account, the refresh token to keep from now on, and a
// new identity token.
using AuthBackendIdentity = std::tuple<AuthUser, AuthRefreshToken, AuthIdentityToken>;

// The account service's two calls.
class IAuthBackend {
public:
    virtual ~IAuthBackend() = default;

    virtual plat::async::Task<AuthBackendIdentity> Register(plat::async::CancellationToken token) = 0;
    virtual plat::async::Task<AuthBackendIdentity> Refresh(AuthRefreshToken refreshToken,
                                                           plat::async::CancellationToken token) = 0;
};

}  // namespace zarn::auth::meta
