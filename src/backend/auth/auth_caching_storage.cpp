/*
 * Answers identity reads from a kept copy once there is one. Stores and clears change the copy
 * first and then hand back the inner storage's own task, so its failures reach the caller.
 */
#include "backend/auth/auth_caching_storage.hpp"

#include <utility>

#include "platform/base/errors.hpp"

namespace zarn::auth::meta {

AuthCachingStorage::AuthCachingStorage(std::shared_ptr<IAuthStorage> inner) : _inner(std::move(inner)) {
    if (!_inner) throw plat::ArgumentNullException("inner");
}

plat::async::Task<AuthStoredIdentity> AuthCachingStorage::FetchIdentity(plat::async::CancellationToken token) {
    if (_cached) co_return *_cached;
    AuthStoredIdentity fetched = co_await _inner->FetchIdentity(token);
    // Not reached when the inner fetch throws, so a failed read is not kept and the next call asks
    // again.
    _cached = fetched;
    co_return fetched;
}

plat::async::Task<> AuthCachingStorage::StoreIdentity(AuthStoredIdentity identity,
                                                      plat::async::CancellationToken token) {
    _cached = identity;
    return _inner->StoreIdentity(std::move(identity), token);
}

plat::async::Task<> AuthCachingStorage::Clear(plat::async::CancellationToken token) {
    _cached.reset();
    return _inner->Clear(token);
}

}  // namespace zarn::auth::meta
