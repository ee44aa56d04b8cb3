/*
 * Reads an identity from two storages in order of preference and writes to the first alone.
 * Nothing is remembered between calls, so each fetch decides anew.
 */
#include "backend/auth/auth_migrating_storage.hpp"

#include <utility>
#include <vector>

#include "platform/async/when_all.hpp"
#include "platform/base/errors.hpp"

namespace zarn::auth::meta {

AuthMigratingStorage::AuthMigratingStorage(common::Log log, std::shared_ptr<IAuthStorage> primary,
                                           std::shared_ptr<IAuthStorage> source)
    : _log(std::move(log)), _primary(std::move(primary)), _source(std::move(source)) {
    if (!_primary) throw plat::ArgumentNullException("primary");
    if (!_source) throw plat::ArgumentNullException("source");
}

plat::async::Task<AuthStoredIdentity> AuthMigratingStorage::FetchIdentity(plat::async::CancellationToken token) {
    // An exception here ends the fetch without asking the source; only an invalid identity leads
    // on to it.
    AuthStoredIdentity primary = co_await _primary->FetchIdentity(token);
    if (primary.IsValid()) co_return primary;
    AuthStoredIdentity source = co_await _source->FetchIdentity(token);
    if (source.IsValid()) co_return source;
    co_return AuthStoredIdentity::Invalid;
}

plat::async::Task<> AuthMigratingStorage::StoreIdentity(AuthStoredIdentity identity,
                                                        plat::async::CancellationToken token) {
    // The source may keep an older identity; fetches pass over it as long as the primary's is
    // valid.
    return _primary->StoreIdentity(std::move(identity), token);
}

plat::async::Task<> AuthMigratingStorage::Clear(plat::async::CancellationToken token) {
    // Clearing only the primary would let the next fetch bring the source's identity back.
    std::vector<plat::async::Task<>> both;
    both.push_back(_primary->Clear(token));
    both.push_back(_source->Clear(token));
    return plat::async::when_all(std::move(both));
}

}  // namespace zarn::auth::meta
