#pragma once

#include <memory>
#include <string>
#include <utility>

#include "backend/model/auth/auth_identity_token.hpp"
#include "backend/model/auth/auth_state.hpp"
#include "backend/model/auth/auth_user.hpp"
#include "backend/model/auth/i_auth_identity_token_provider.hpp"
#include "backend/model/auth/i_auth_service.hpp"
#include "core/log/log.hpp"
#include "platform/async/cancellation.hpp"
#include "platform/async/task.hpp"

namespace zarn::tubeway2 {

// The game's one way to its account, the services container's `Auth`: decides at start-up
// whether to refresh, load or register, hands the backend clients a bearer token or empty text,
// and remembers whether this start created the account. Main thread only; a task's wrapper must
// outlive it.
class AuthService {
public:
    // Holds no identity and does nothing: the container's service until start-up reaches "auth".
    class NullAuthService final : public auth::meta::IAuthService, public auth::meta::IAuthIdentityTokenProvider {
    public:
        auth::meta::AuthState State() const override { return auth::meta::AuthState::None; }
        auth::meta::AuthUser User() const override { return auth::meta::AuthUser::Invalid; }
        plat::async::Task<> LoadAndRefresh(plat::async::CancellationToken) override;
        plat::async::Task<> Load(plat::async::CancellationToken) override;
        plat::async::Task<> Unload(plat::async::CancellationToken) override;
        plat::async::Task<> Delete(plat::async::CancellationToken) override;
        plat::async::Task<> Register(plat::async::CancellationToken) override;
        plat::async::Task<auth::meta::AuthIdentityToken> ProvideIdentityToken(plat::async::CancellationToken) override;
        plat::async::Task<auth::meta::AuthIdentityToken> RefreshIdentityToken(plat::async::CancellationToken) override;
    };

    // The error line of a refresh token the account service refused.
    static constexpr const char* InvalidRefreshTokenMessage =
        "Identity token provision failed, invalid refresh token. Deleting user.";

    // The service may be null: the wrapper then holds nothing and does nothing.
    AuthService(common::Log log, std::shared_ptr<auth::meta::IAuthService> service);

    const std::shared_ptr<auth::meta::IAuthService>& Service() const noexcept { return _service; }
    // Set only by LoadOrInitialize, when it registered a new account.
    bool IsNewUser() const noexcept { return _isNewUser; }

    // Refreshes the stored identity, else goes on with it as stored (offline, a server error or
    // an unreadable answer), registers when there is none, or goes on without one (an unknown
    // user; a refused refresh token, whose identity is deleted so that the next start registers).
    // Storage failures and anything unforeseen pass to the caller.
    plat::async::Task<> LoadOrInitialize(plat::async::CancellationToken token);
    // What LoadOrInitialize does offline, without trying the network: the stored identity
    // (Loaded), or none; nothing stored or already loaded is no failure.
    plat::async::Task<> LoadOffline(plat::async::CancellationToken token);
    // The wrapped service's registration; network failures and answers it cannot use are
    // ignored, and the game goes on without an account.
    plat::async::Task<> Register(plat::async::CancellationToken token);
    // The identity token's text, or "" when none can be had (no identity, an unknown user, no
    // network; a refused refresh token, whose identity is deleted). Other failures pass on.
    plat::async::Task<std::string> GetTokenString(plat::async::CancellationToken token);
    // The wrapped service's Unload; completed at once without one.
    plat::async::Task<> Unload(plat::async::CancellationToken token);
    // The wrapped service's user and state; (AuthUser::Invalid, None) without one.
    std::pair<auth::meta::AuthUser, auth::meta::AuthState> GetUser() const;

private:
    // Register that tells whether the account was created.
    plat::async::Task<bool> TryRegister(std::shared_ptr<auth::meta::IAuthService> service,
                                        plat::async::CancellationToken token);

    common::Log _log;
    std::shared_ptr<auth::meta::IAuthService> _service;
    bool _isNewUser = false;
};

}  // namespace zarn::tubeway2
