#pragma once

#include <memory>

#include "backend/auth/i_auth_storage.hpp"
#include "core/log/log.hpp"

namespace zarn::auth::meta {

// Falls back to an older storage: a fetch takes the primary's identity when it is valid, else the
// source's when that one is. An identity found in the source is not copied; the service's next
// store puts it into the primary. Stores go to the primary only; a clear clears both.
class AuthMigratingStorage final : public IAuthStorage {
public:
    AuthMigratingStorage(common::Log log, std::shared_ptr<IAuthStorage> primary, std::shared_ptr<IAuthStorage> source);

    plat::async::Task<AuthStoredIdentity> FetchIdentity(plat::async::CancellationToken token) override;
    plat::async::Task<> StoreIdentity(AuthStoredIdentity identity, plat::async::CancellationToken token) override;
    // Both at the same time; ends when both have.
    plat::async::Task<> Clear(plat::async::CancellationToken token) override;

private:
    common::Log _log;
    std::shared_ptr<IAuthStorage> _primary;
    std::shared_ptr<IAuthStorage> _source;
};

}  // namespace zarn::auth::meta
