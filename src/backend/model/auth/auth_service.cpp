#include "backend/model/auth/auth_service.hpp"

#include <exception>

#include "backend/model/auth/auth_exceptions.hpp"
#include "backend/model/http/network_exception.hpp"
#include "platform/base/errors.hpp"

namespace zarn::tubeway2 {

using auth::meta::AuthIdentityToken;
using auth::meta::IAuthService;
using plat::async::CancellationToken;
using plat::async::Task;

Task<> AuthService::NullAuthService::LoadAndRefresh(CancellationToken) { return plat::async::completed(); }
Task<> AuthService::NullAuthService::Load(CancellationToken) { return plat::async::completed(); }
Task<> AuthService::NullAuthService::Unload(CancellationToken) { return plat::async::completed(); }
Task<> AuthService::NullAuthService::Delete(CancellationToken) { return plat::async::completed(); }
Task<> AuthService::NullAuthService::Register(CancellationToken) { return plat::async::completed(); }

Task<AuthIdentityToken> AuthService::NullAuthService::ProvideIdentityToken(CancellationToken) {
    return plat::async::from_result(AuthIdentityToken::Invalid);
}

Task<AuthIdentityToken> AuthService::NullAuthService::RefreshIdentityToken(CancellationToken) {
    return plat::async::from_result(AuthIdentityToken::Invalid);
}

AuthService::AuthService(common::Log log, std::shared_ptr<IAuthService> service)
    : _log(std::move(log)), _service(std::move(service)) {}

std::pair<auth::meta::AuthUser, auth::meta::AuthState> AuthService::GetUser() const {
    if (!_service) return {auth::meta::AuthUser::Invalid, auth::meta::AuthState::None};
    return {_service->User(), _service->State()};
}

Task<> AuthService::Unload(CancellationToken token) {
    if (!_service) return plat::async::completed();
    return _service->Unload(std::move(token));
}

Task<> AuthService::LoadOffline(CancellationToken token) {
    const std::shared_ptr<IAuthService> service = _service;
    if (!service) co_return;
    try {
        co_await service->Load(token);
    } catch (const auth::meta::IdentityAlreadyLoadedException&) {
    } catch (const auth::meta::IdentityNotAvailableException&) {
    }
}

Task<bool> AuthService::TryRegister(std::shared_ptr<IAuthService> service, CancellationToken token) {
    try {
        co_await service->Register(token);
        co_return true;
    } catch (const auth::meta::InvalidResponseException&) {
    } catch (const auth::meta::ParseException&) {
    } catch (const http::NetworkException&) {
    }
    co_return false;
}

Task<> AuthService::Register(CancellationToken token) {
    const std::shared_ptr<IAuthService> service = _service;
    if (!service) co_return;
    (void)co_await TryRegister(service, token);
}

Task<> AuthService::LoadOrInitialize(CancellationToken token) {
    const std::shared_ptr<IAuthService> service = _service;
    if (!service) co_return;
    std::exception_ptr failure;
    try {
        co_await service->LoadAndRefresh(token);
        co_return;
    } catch (...) {
        failure = std::current_exception();
    }
    // A start-up that is being ended does not go on, whatever the refresh met on the way.
    if (token.is_cancellation_requested()) std::rethrow_exception(failure);

    enum class Next { Load, LoadWithWarning, Register, Delete, GoOn };
    Next next = Next::GoOn;
    try {
        std::rethrow_exception(failure);
    } catch (const http::OfflineException&) {
        next = Next::Load;
    } catch (const auth::meta::IdentityNotAvailableException&) {
        next = Next::Register;
    } catch (const auth::meta::InvalidUserException&) {
        // The account is gone (a completed deletion): no new one, and the file stays.
        next = Next::GoOn;
    } catch (const auth::meta::InvalidRefreshTokenException&) {
        // Kept, a refused token would leave every later start without an account.
        next = Next::Delete;
    } catch (const http::NetworkException&) {
        // A slow or broken network, or a broken service, never keeps the game from starting.
        next = Next::LoadWithWarning;
    } catch (const auth::meta::InvalidResponseException&) {
        next = Next::LoadWithWarning;
    } catch (const auth::meta::ParseException&) {
        next = Next::LoadWithWarning;
    }
    switch (next) {
        case Next::LoadWithWarning:
            _log.Warning("Identity refresh failed at start-up, going on with the stored identity: " +
                         plat::type_name_of(failure) + ": " + plat::message_of(failure));
            [[fallthrough]];
        case Next::Load: co_await LoadOffline(token); break;
        case Next::Register:
            if (co_await TryRegister(service, token)) _isNewUser = true;
            break;
        case Next::Delete:
            _log.Error(InvalidRefreshTokenMessage);
            co_await service->Delete(token);
            break;
        case Next::GoOn: break;
    }
}

Task<std::string> AuthService::GetTokenString(CancellationToken token) {
    const std::shared_ptr<IAuthService> service = _service;
    auto* provider = dynamic_cast<auth::meta::IAuthIdentityTokenProvider*>(service.get());
    if (!provider) co_return std::string();
    try {
        const AuthIdentityToken identity = co_await provider->ProvideIdentityToken(token);
        co_return identity.Token.value_or(std::string());
    } catch (const auth::meta::InvalidRefreshTokenException&) {
    } catch (const auth::meta::InvalidUserException&) {
        co_return std::string();
    } catch (const auth::meta::IdentityNotAvailableException&) {
        co_return std::string();
    } catch (const http::NetworkException&) {
        co_return std::string();
    }
    _log.Error(InvalidRefreshTokenMessage);
    co_await service->Delete(token);
    co_return std::string();
}

}  // namespace zarn::tubeway2
