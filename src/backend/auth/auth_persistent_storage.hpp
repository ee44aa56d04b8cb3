#pragma once

#include <memory>
#include <string>

#include "backend/auth/i_auth_storage.hpp"
#include "core/log/log.hpp"
#include "meta/storage/i_storage.hpp"
#include "platform/native/key_store.hpp"

namespace zarn::auth::meta {

// The identity as one file, Key, of a file store: its JSON document in protected form
// (IdentityProtection, under the key store's key and the workspace's name). A plain JSON file of
// an earlier version is still read, and protected by the next store.
//
// A file that does not decrypt, authenticate or parse (a JSON null in place of a record too)
// reads as Invalid with the error "Failed parsing stored identity, error was: (<why>)", and is
// moved to UnreadableKey first (one copy kept), so the identity the game registers next does not
// overwrite the old account. Other failures of the file store or the key store pass unchanged.
class AuthPersistentStorage final : public IAuthStorage {
public:
    static constexpr const char* Key = "identity";
    static constexpr const char* UnreadableKey = "identity.unreadable";

    AuthPersistentStorage(common::Log log, std::shared_ptr<tubeway2::IStorage> storage,
                          std::shared_ptr<plat::native::KeyStore> keys, std::string workspace);

    plat::async::Task<AuthStoredIdentity> FetchIdentity(plat::async::CancellationToken token) override;
    // Replaces the file as a whole or not at all (the file store's transactional write).
    plat::async::Task<> StoreIdentity(AuthStoredIdentity identity, plat::async::CancellationToken token) override;
    // Every file of the store's folder, the unreadable copy too.
    plat::async::Task<> Clear(plat::async::CancellationToken token) override;

private:
    AuthStoredIdentity Parse(const plat::Bytes& file) const;
    void SetAsideUnreadable() const;

    common::Log _log;
    std::shared_ptr<tubeway2::IStorage> _storage;
    std::shared_ptr<plat::native::KeyStore> _keys;
    std::string _workspace;
};

}  // namespace zarn::auth::meta
