#pragma once

#include "backend/model/auth/auth_identity_token.hpp"
#include "platform/async/cancellation.hpp"
#include "platform/async/task.hpp"

namespace zarn::auth::meta {

// Hands out the bearer tokens of backend calls.
class IAuthIdentityTokenProvider {
public:
    virtual ~IAuthIdentityTokenProvider() = default;

    // A usable token: the held one while it is fresh, else a new one.
    virtual plat::async::Task<AuthIdentityToken> ProvideIdentityToken(plat::async::CancellationToken token) = 0;
    // Always a new one from the account service.
    virtual plat::async::Task<AuthIdentityToken> RefreshIdentityToken(plat::async::CancellationToken token) = 0;
};

}  // namespace zarn::auth::meta
