#include "backend/auth/default_auth_service.hpp"

#include <utility>

#include "backend/model/auth/auth_exceptions.hpp"
#include "platform/async/functions.hpp"
#include "platform/async/runtime.hpp"
#include "platform/base/errors.hpp"

namespace zarn::auth::meta {

namespace {

constexpr const char* kNoIdentity = "No identity available, please load or register first";

bool IsMainThread() {
    plat::async::Runtime* runtime = plat::async::Runtime::try_current();
    return !runtime || plat::async::Context::current() == &runtime->main();
}

}  // namespace

DefaultAuthService::InternalState DefaultAuthService::InternalState::None() { return {}; }

DefaultAuthService::InternalState DefaultAuthService::InternalState::Loaded(AuthUser user,
                                                                            AuthRefreshToken refreshToken,
                                                                            AuthIdentityToken identityToken) {
    return {AuthState::Loaded, std::move(user), std::move(refreshToken), std::move(identityToken)};
}

DefaultAuthService::InternalState DefaultAuthService::InternalState::Verified(AuthUser user,
                                                                              AuthRefreshToken refreshToken,
                                                                              AuthIdentityToken identityToken) {
    return {AuthState::Verified, std::move(user), std::move(refreshToken), std::move(identityToken)};
}

std::string DefaultAuthService::InternalState::ToString() const {
    const std::string records =
        "(" + User.ToString() + ", " + RefreshToken.ToString() + ", " + IdentityToken.ToString() + ")";
    switch (State) {
        case AuthState::None: return "None";
        case AuthState::Loaded: return "Loaded" + records;
        case AuthState::Verified: return "Verified" + records;
    }
    return "Unknown";
}

DefaultAuthService::DefaultAuthService(common::Log log, std::shared_ptr<IAuthClock> clock,
                                       std::shared_ptr<IAuthStorage> storage, std::shared_ptr<IAuthBackend> backend,
                                       plat::Duration refreshIdentityMargin)
    : _log(std::move(log)),
      _clock(std::move(clock)),
      _storage(std::move(storage)),
      _backend(std::move(backend)),
      _margin(refreshIdentityMargin > plat::Duration::zero() ? refreshIdentityMargin : DefaultRefreshIdentityMargin) {
    if (!_clock) throw plat::ArgumentNullException("clock");
    if (!_storage) throw plat::ArgumentNullException("storage");
    if (!_backend) throw plat::ArgumentNullException("backend");
}

template <class Op>
auto DefaultAuthService::OnMainThread(Op op, plat::async::CancellationToken token) -> decltype(op()) {
    if (IsMainThread()) return op();
    // The service stays alive until the posted operation has run, when shared ownership allows.
    auto posted = [keep = weak_from_this().lock(), op = std::move(op)]() mutable { return op(); };
    return plat::async::with_cancellation(
        plat::async::start_on(plat::async::Runtime::current().main(), std::move(posted), token), token);
}

plat::async::Task<> DefaultAuthService::LoadAndRefresh(plat::async::CancellationToken token) {
    return OnMainThread([this, token] { return LoadAndRefreshHere(token); }, token);
}

plat::async::Task<> DefaultAuthService::Load(plat::async::CancellationToken token) {
    return OnMainThread([this, token] { return LoadHere(token); }, token);
}

plat::async::Task<> DefaultAuthService::Unload(plat::async::CancellationToken token) {
    return OnMainThread([this, token] { return UnloadHere(token); }, token);
}

plat::async::Task<> DefaultAuthService::Delete(plat::async::CancellationToken token) {
    return OnMainThread([this, token] { return DeleteHere(token); }, token);
}

plat::async::Task<> DefaultAuthService::Register(plat::async::CancellationToken token) {
    return OnMainThread([this, token] { return RegisterHere(token); }, token);
}

plat::async::Task<AuthIdentityToken> DefaultAuthService::ProvideIdentityToken(plat::async::CancellationToken token) {
    return OnMainThread([this, token] { return ProvideIdentityTokenHere(token); }, token);
}

plat::async::Task<AuthIdentityToken> DefaultAuthService::RefreshIdentityToken(plat::async::CancellationToken token) {
    return OnMainThread([this, token] { return RefreshIdentityTokenHere(token); }, token);
}

plat::async::Task<> DefaultAuthService::Transition(InternalState next, plat::async::CancellationToken token) {
    _identity = std::move(next);
    if (_identity.State != AuthState::Verified) return plat::async::completed();
    return _storage->StoreIdentity(AuthStoredIdentity{_identity.User, _identity.RefreshToken, _identity.IdentityToken},
                                   token);
}

void DefaultAuthService::Warn(std::string_view what, const std::exception_ptr& failure) const {
    _log.Warning(what);
    _log.Warning("-- message: " + plat::message_of(failure));
}

void DefaultAuthService::RefreshFailed(const std::exception_ptr& failure) {
    try {
        std::rethrow_exception(failure);
    } catch (const InvalidRefreshTokenException&) {
        Warn("Backend reported our stored refresh token to be invalid", failure);
        _identity = InternalState::None();
    } catch (const InvalidUserException&) {
        Warn("Backend reported our stored refresh token to be associated with an invalid user", failure);
        _identity = InternalState::None();
    } catch (...) {
        Warn("Error while refreshing identity", failure);
    }
}

plat::async::Task<AuthIdentityToken> DefaultAuthService::RefreshWith(AuthRefreshToken refreshToken,
                                                                     plat::async::CancellationToken token) {
    std::exception_ptr failure;
    try {
        AuthBackendIdentity answer = co_await _backend->Refresh(std::move(refreshToken), token);
        const AuthIdentityToken identityToken = std::get<AuthIdentityToken>(answer);
        co_await Transition(InternalState::Verified(std::move(std::get<AuthUser>(answer)),
                                                    std::move(std::get<AuthRefreshToken>(answer)), identityToken),
                            token);
        co_return identityToken;
    } catch (...) {
        failure = std::current_exception();
    }
    RefreshFailed(failure);
    std::rethrow_exception(failure);
}

plat::async::Task<> DefaultAuthService::LoadAndRefreshHere(plat::async::CancellationToken token) {
    if (_identity.State == AuthState::Verified)
        throw IdentityAlreadyLoadedException("A verified identity is already loaded");
    AuthRefreshToken refreshToken = _identity.RefreshToken;
    if (!refreshToken.IsValid()) {
        // Only the stored refresh token is taken: the answer brings the rest.
        refreshToken = (co_await _storage->FetchIdentity(token)).RefreshToken;
        if (!refreshToken.IsValid())
            throw IdentityNotAvailableException(
                "Unable to load identity from storage, no previous authentication exists. Please register instead.");
    }
    co_await RefreshWith(std::move(refreshToken), token);
}

plat::async::Task<> DefaultAuthService::LoadHere(plat::async::CancellationToken token) {
    if (_identity.State != AuthState::None) throw IdentityAlreadyLoadedException("Identity is already loaded");
    AuthStoredIdentity stored = co_await _storage->FetchIdentity(token);
    if (!stored.RefreshToken.IsValid() && !stored.User.IsValid())
        throw IdentityNotAvailableException("Failed to load stored identity, please register");
    co_await Transition(
        InternalState::Loaded(std::move(stored.User), std::move(stored.RefreshToken), std::move(stored.IdentityToken)),
        token);
}

plat::async::Task<> DefaultAuthService::UnloadHere(plat::async::CancellationToken token) {
    if (_identity.State == AuthState::None) throw IdentityNotAvailableException("No identity loaded");
    return Transition(InternalState::None(), token);
}

plat::async::Task<> DefaultAuthService::DeleteHere(plat::async::CancellationToken token) {
    co_await Transition(InternalState::None(), token);
    co_await _storage->Clear(token);
}

plat::async::Task<> DefaultAuthService::RegisterHere(plat::async::CancellationToken token) {
    if (_identity.State != AuthState::None)
        throw IdentityAlreadyLoadedException(
            "Unable to register while an identity is loaded, please clear or delete first");
    std::exception_ptr failure;
    try {
        AuthBackendIdentity answer = co_await _backend->Register(token);
        co_await Transition(InternalState::Verified(std::move(std::get<AuthUser>(answer)),
                                                    std::move(std::get<AuthRefreshToken>(answer)),
                                                    std::move(std::get<AuthIdentityToken>(answer))),
                            token);
        co_return;
    } catch (...) {
        failure = std::current_exception();
    }
    Warn("Error while registering new user", failure);
    std::rethrow_exception(failure);
}

plat::async::Task<AuthIdentityToken> DefaultAuthService::ProvideIdentityTokenHere(
    plat::async::CancellationToken token) {
    if (_identity.State == AuthState::None) throw IdentityNotAvailableException(kNoIdentity);
    // Fresh while it outlives the margin: a token about to expire is renewed ahead of time.
    const plat::DateTime freshUntil = _clock->NowUTC().add_ticks(_margin.count() / 100);
    if (_identity.IdentityToken.IsValidAndNotExpiredAt(freshUntil)) {
        co_await plat::async::yield();
        co_return _identity.IdentityToken;
    }
    co_return co_await RefreshIdentityTokenHere(token);
}

plat::async::Task<AuthIdentityToken> DefaultAuthService::RefreshIdentityTokenHere(
    plat::async::CancellationToken token) {
    if (_identity.State == AuthState::None) throw IdentityNotAvailableException(kNoIdentity);
    co_return co_await RefreshWith(_identity.RefreshToken, token);
}

}  // namespace zarn::auth::meta
