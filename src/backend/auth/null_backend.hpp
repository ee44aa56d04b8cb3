#pragma once

#include <memory>

#include "backend/auth/i_auth_backend.hpp"
#include "backend/auth/i_backend_builder.hpp"

namespace zarn::auth::meta {

// The backend of a service built without one: both calls fail at the call with
// NotImplementedException.
class NullBackend final : public IAuthBackend {
public:
    plat::async::Task<AuthBackendIdentity> Register(plat::async::CancellationToken token) override;
    plat::async::Task<AuthBackendIdentity> Refresh(AuthRefreshToken refreshToken,
                                                   plat::async::CancellationToken token) override;
};

class NullBackendBuilder final : public IBackendBuilder {
public:
    std::shared_ptr<IAuthBackend> Build(const common::Log& log, std::shared_ptr<IAuthClock> clock) override;
};

}  // namespace zarn::auth::meta
