#pragma once

#include <memory>
#include <optional>

#include "backend/auth/i_auth_storage.hpp"

namespace zarn::auth::meta {

// Spares repeated reads: the first fetch's result is kept whatever it is (Invalid too), a store
// keeps the new identity at once (even when the inner store then fails), a clear forgets it.
// Used from the main thread only.
class AuthCachingStorage final : public IAuthStorage {
public:
    explicit AuthCachingStorage(std::shared_ptr<IAuthStorage> inner);

    plat::async::Task<AuthStoredIdentity> FetchIdentity(plat::async::CancellationToken token) override;
    plat::async::Task<> StoreIdentity(AuthStoredIdentity identity, plat::async::CancellationToken token) override;
    plat::async::Task<> Clear(plat::async::CancellationToken token) override;

private:
    std::shared_ptr<IAuthStorage> _inner;
    std::optional<AuthStoredIdentity> _cached;
};

}  // namespace zarn::auth::meta
