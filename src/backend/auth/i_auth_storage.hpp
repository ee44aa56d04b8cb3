#pragma once

#include "backend/model/auth/auth_stored_identity.hpp"
#include "platform/async/cancellation.hpp"
#include "platform/async/task.hpp"

namespace zarn::auth::meta {

// Where the device keeps the identity between runs.
class IAuthStorage {
public:
    virtual ~IAuthStorage() = default;

    // AuthStoredIdentity::Invalid when nothing usable is stored.
    virtual plat::async::Task<AuthStoredIdentity> FetchIdentity(plat::async::CancellationToken token) = 0;
    // Replaces any identity stored before.
    virtual plat::async::Task<> StoreIdentity(AuthStoredIdentity identity, plat::async::CancellationToken token) = 0;
    // Removes everything stored.
    virtual plat::async::Task<> Clear(plat::async::CancellationToken token) = 0;
};

}  // namespace zarn::auth::meta
