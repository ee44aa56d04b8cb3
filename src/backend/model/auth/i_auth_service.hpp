#pragma once

#include "backend/model/auth/auth_state.hpp"
#include "backend/model/auth/auth_user.hpp"
#include "platform/async/cancellation.hpp"
#include "platform/async/task.hpp"

namespace zarn::auth::meta {

// The device's one anonymous account: read from the device, confirmed and refreshed at the
// account service, registered when there is none, forgotten.
class IAuthService {
public:
    virtual ~IAuthService() = default;

    virtual AuthState State() const = 0;
    virtual AuthUser User() const = 0;
    // Confirms the held or stored refresh token at the account service.
    virtual plat::async::Task<> LoadAndRefresh(plat::async::CancellationToken token) = 0;
    // Reads the stored identity without the network.
    virtual plat::async::Task<> Load(plat::async::CancellationToken token) = 0;
    // Forgets the held identity; the stored one stays.
    virtual plat::async::Task<> Unload(plat::async::CancellationToken token) = 0;
    // Forgets the held identity and clears the storage.
    virtual plat::async::Task<> Delete(plat::async::CancellationToken token) = 0;
    // Creates a new account at the account service.
    virtual plat::async::Task<> Register(plat::async::CancellationToken token) = 0;
};

}  // namespace zarn::auth::meta
