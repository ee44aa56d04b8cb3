#pragma once

#include <chrono>
#include <memory>
#include <string>

#include "backend/auth/i_auth_backend.hpp"
#include "backend/auth/i_auth_storage.hpp"
#include "backend/model/auth/auth_identity_token.hpp"
#include "backend/model/auth/auth_refresh_token.hpp"
#include "backend/model/auth/auth_state.hpp"
#include "backend/model/auth/auth_user.hpp"
#include "backend/model/auth/i_auth_clock.hpp"
#include "backend/model/auth/i_auth_identity_token_provider.hpp"
#include "backend/model/auth/i_auth_service.hpp"
#include "core/log/log.hpp"
#include "platform/base/time.hpp"

namespace zarn::auth::meta {

// The account library's service: holds the identity, reads it from the storage, confirms and
// refreshes it at the account service, registers a new account, forgets it, and hands out
// identity tokens. Every confirmed identity is stored at once.
//
// The held state is the main thread's. An operation called on another thread (the analytics
// upload asks for tokens from its task) posts itself to the main thread, runs there and
// completes to its caller; while it waits it watches the caller's token. Calls are not
// coalesced: two callers that both find the token stale each send a refresh, and the later
// answer wins.
//
// A held identity token is fresh while it expires at or after now + the margin, so that backend
// calls never carry a token about to expire; a stale one is refreshed before it is handed out.
class DefaultAuthService final : public IAuthService,
                                 public IAuthIdentityTokenProvider,
                                 public std::enable_shared_from_this<DefaultAuthService> {
public:
    static constexpr plat::Duration DefaultRefreshIdentityMargin = std::chrono::seconds(10);

    // The held identity, replaced whole, never edited.
    struct InternalState {
        AuthState State = AuthState::None;
        AuthUser User;
        AuthRefreshToken RefreshToken;
        AuthIdentityToken IdentityToken;

        static InternalState None();
        static InternalState Loaded(AuthUser user, AuthRefreshToken refreshToken, AuthIdentityToken identityToken);
        static InternalState Verified(AuthUser user, AuthRefreshToken refreshToken, AuthIdentityToken identityToken);
        // "None", "Loaded(<user>, <refresh>, <identity>)", "Verified(...)" of the records' text
        // forms (no token shows), "Unknown" for any other state.
        std::string ToString() const;
    };

    // A margin that is not greater than zero becomes DefaultRefreshIdentityMargin.
    DefaultAuthService(common::Log log, std::shared_ptr<IAuthClock> clock, std::shared_ptr<IAuthStorage> storage,
                       std::shared_ptr<IAuthBackend> backend, plat::Duration refreshIdentityMargin);

    // Main thread only.
    AuthState State() const override { return _identity.State; }
    AuthUser User() const override { return _identity.User; }
    plat::Duration RefreshIdentityMargin() const noexcept { return _margin; }

    plat::async::Task<> LoadAndRefresh(plat::async::CancellationToken token) override;
    plat::async::Task<> Load(plat::async::CancellationToken token) override;
    // On the main thread, IdentityNotAvailableException "No identity loaded" is thrown at the call
    // when nothing is held.
    plat::async::Task<> Unload(plat::async::CancellationToken token) override;
    plat::async::Task<> Delete(plat::async::CancellationToken token) override;
    plat::async::Task<> Register(plat::async::CancellationToken token) override;
    plat::async::Task<AuthIdentityToken> ProvideIdentityToken(plat::async::CancellationToken token) override;
    plat::async::Task<AuthIdentityToken> RefreshIdentityToken(plat::async::CancellationToken token) override;

private:
    template <class Op>
    auto OnMainThread(Op op, plat::async::CancellationToken token) -> decltype(op());

    plat::async::Task<> LoadAndRefreshHere(plat::async::CancellationToken token);
    plat::async::Task<> LoadHere(plat::async::CancellationToken token);
    plat::async::Task<> UnloadHere(plat::async::CancellationToken token);
    plat::async::Task<> DeleteHere(plat::async::CancellationToken token);
    plat::async::Task<> RegisterHere(plat::async::CancellationToken token);
    plat::async::Task<AuthIdentityToken> ProvideIdentityTokenHere(plat::async::CancellationToken token);
    plat::async::Task<AuthIdentityToken> RefreshIdentityTokenHere(plat::async::CancellationToken token);

    // The refresh at the account service and its Transition to Verified; on failure the warnings,
    // None for a refused token or an unknown user, and the failure again.
    plat::async::Task<AuthIdentityToken> RefreshWith(AuthRefreshToken refreshToken,
                                                     plat::async::CancellationToken token);
    void RefreshFailed(const std::exception_ptr& failure);
    // The only way the held identity changes; a Verified one is stored.
    plat::async::Task<> Transition(InternalState next, plat::async::CancellationToken token);
    void Warn(std::string_view what, const std::exception_ptr& failure) const;

    common::Log _log;
    std::shared_ptr<IAuthClock> _clock;
    std::shared_ptr<IAuthStorage> _storage;
    std::shared_ptr<IAuthBackend> _backend;
    plat::Duration _margin;
    InternalState _identity;
};

}  // namespace zarn::auth::meta
