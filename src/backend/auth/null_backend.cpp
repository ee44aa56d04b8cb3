#include "backend/auth/null_backend.hpp"

#include "platform/base/errors.hpp"

namespace zarn::auth::meta {

plat::async::Task<AuthBackendIdentity> NullBackend::Register(plat::async::CancellationToken) {
    throw plat::NotImplementedException("NullBackend does not provide Register");
}

plat::async::Task<AuthBackendIdentity> NullBackend::Refresh(AuthRefreshToken, plat::async::CancellationToken) {
    throw plat::NotImplementedException("NullBackend does not provide Refresh");
}

std::shared_ptr<IAuthBackend> NullBackendBuilder::Build(const common::Log&, std::shared_ptr<IAuthClock>) {
    return std::make_shared<NullBackend>();
}

}  // namespace zarn::auth::meta
