// An account service for start-up tests: a stored account, one that the start registers, or none
// at all. Through AuthService::LoadOrInitialize it gives IsNewUser as the game would see it.
#pragma once

#include <string>
#include <utility>

#include "backend/model/auth/auth_exceptions.hpp"
#include "backend/model/auth/i_auth_identity_token_provider.hpp"
#include "backend/model/auth/i_auth_service.hpp"
#include "platform/async/task.hpp"

namespace zarn::testing {

class ScriptedAccount final : public auth::meta::IAuthService, public auth::meta::IAuthIdentityTokenProvider {
public:
    enum class Kind {
        Stored,      // loaded from the device
        Registered,  // none stored: the start registers one
        None,        // none stored, and registering yields none
    };

    explicit ScriptedAccount(Kind kind, std::string userId = "user-7") : _kind(kind), _userId(std::move(userId)) {
        if (kind == Kind::Stored) _held = true;
    }

    auth::meta::AuthState State() const override {
        return _held ? auth::meta::AuthState::Loaded : auth::meta::AuthState::None;
    }
    auth::meta::AuthUser User() const override {
        return _held ? auth::meta::AuthUser{_userId, {}, {}, {}} : auth::meta::AuthUser::Invalid;
    }
    plat::async::Task<> LoadAndRefresh(plat::async::CancellationToken) override {
        if (!_held)
            return plat::async::from_exception<void>(
                std::make_exception_ptr(auth::meta::IdentityNotAvailableException("no identity stored")));
        return plat::async::completed();
    }
    plat::async::Task<> Load(plat::async::CancellationToken) override { return plat::async::completed(); }
    plat::async::Task<> Unload(plat::async::CancellationToken) override { return plat::async::completed(); }
    plat::async::Task<> Delete(plat::async::CancellationToken) override { return plat::async::completed(); }
    plat::async::Task<> Register(plat::async::CancellationToken) override {
        if (_kind == Kind::Registered) _held = true;
        return plat::async::completed();
    }
    plat::async::Task<auth::meta::AuthIdentityToken> ProvideIdentityToken(plat::async::CancellationToken) override {
        return plat::async::from_result(auth::meta::AuthIdentityToken::Invalid);
    }
    plat::async::Task<auth::meta::AuthIdentityToken> RefreshIdentityToken(plat::async::CancellationToken) override {
        return plat::async::from_result(auth::meta::AuthIdentityToken::Invalid);
    }

private:
    Kind _kind;
    std::string _userId;
    bool _held = false;
};

}  // namespace zarn::testing
