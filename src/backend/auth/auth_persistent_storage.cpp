/*
 * Turns an identity into a protected file and back. Storing serializes, seals and writes; fetching
 * reads, opens and parses, and treats unreadable content as no identity after moving the file
 * away. Both directions need the same workspace and key store.
 */
#include "backend/auth/auth_persistent_storage.hpp"

#include <utility>

#include "backend/auth/identity_protection.hpp"
#include "backend/model/auth/auth_json.hpp"
#include "core/json/null_record_exception.hpp"
#include "platform/base/errors.hpp"
#include "platform/base/stream.hpp"
#include "platform/sys/crypto.hpp"

namespace zarn::auth::meta {

AuthPersistentStorage::AuthPersistentStorage(common::Log log, std::shared_ptr<tubeway2::IStorage> storage,
                                             std::shared_ptr<plat::native::KeyStore> keys, std::string workspace)
    : _log(std::move(log)), _storage(std::move(storage)), _keys(std::move(keys)), _workspace(std::move(workspace)) {
    if (!_storage) throw plat::ArgumentNullException("storage");
    if (!_keys) throw plat::ArgumentNullException("keys");
}

// Errors from opening and from parsing both leave here as exceptions; FetchIdentity decides which
// of them mean an unreadable file.
AuthStoredIdentity AuthPersistentStorage::Parse(const plat::Bytes& file) const {
    return AuthJson::Deserialize<AuthStoredIdentity>(IdentityProtection::Open(file, _workspace, *_keys));
}

// A failed move is logged and goes no further, so the fetch still ends with Invalid instead of an
// exception.
void AuthPersistentStorage::SetAsideUnreadable() const {
    try {
        _storage->Move(Key, UnreadableKey);
    } catch (const std::exception& e) {
        _log.Error(std::string("Could not move the unreadable identity to \"") + UnreadableKey + "\": " + e.what());
    }
}

plat::async::Task<AuthStoredIdentity> AuthPersistentStorage::FetchIdentity(plat::async::CancellationToken token) {
    std::unique_ptr<plat::Stream> stream;
    // A missing file is the normal case before the first store, so it gives Invalid without an
    // error in the log or a move.
    bool missing = false;
    try {
        stream = co_await _storage->ReadStream(Key, token);
    } catch (const plat::FileNotFoundException&) {
        missing = true;
    }
    if (missing) co_return AuthStoredIdentity::Invalid;
    const plat::Bytes file = stream->read_to_end();
    // Closed before the file may be moved aside.
    stream.reset();
    // Carries the reason out of the three handlers, so that logging and moving are written once. A
    // successful parse returns before reaching them.
    std::string failure;
    try {
        co_return Parse(file);
    } catch (const ParseException& e) {
        failure = e.what();
    } catch (const plat::sys::CryptographicException& e) {
        failure = e.what();
    } catch (const common::NullRecordException& e) {
        // A null record is no identity either: refusing it would fail every start the same way.
        failure = e.what();
    }
    _log.Error("Failed parsing stored identity, error was: (" + failure + ")");
    SetAsideUnreadable();
    co_return AuthStoredIdentity::Invalid;
}

plat::async::Task<> AuthPersistentStorage::StoreIdentity(AuthStoredIdentity identity,
                                                         plat::async::CancellationToken token) {
    // The buffer lives in this frame until the write has consumed it.
    plat::MemoryStream buffer(IdentityProtection::Seal(AuthJson::Serialize(identity), _workspace, *_keys));
    co_await _storage->WriteTransactional(Key, buffer, token);
}

plat::async::Task<> AuthPersistentStorage::Clear(plat::async::CancellationToken token) {
    // Returns the store's task directly; unlike StoreIdentity, nothing local has to stay alive
    // until it ends.
    return _storage->Clear(token);
}

}  // namespace zarn::auth::meta
