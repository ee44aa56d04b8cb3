/*
 * Reads and writes the profile as one JSON document in an IStorage, and turns a missing file and
 * unreadable JSON into the two profile exceptions that ProfileService handles. Once
 * SetAsideCorrupted has failed to move an unreadable document, _inMemory is set and later reads,
 * writes and deletes go there, so this object leaves the stored document alone from then on.
 */
#include "meta/profile/persistent_profile_storage.hpp"

#include "core/json/tubeway_json.hpp"
#include "meta/model/profile/profile_exceptions.hpp"
#include "platform/base/errors.hpp"
#include "platform/base/set_aside.hpp"

namespace zarn::tubeway2 {

PersistentProfileStorage::PersistentProfileStorage(common::Log logger, std::shared_ptr<IStorage> storage)
    : _logger(std::move(logger)), _storage(std::move(storage)) {}

// The original error travels inside the new one. Only the two kinds caught here count as corrupt;
// others pass through unchanged and so do not lead to the document being set aside.
Profile PersistentProfileStorage::Parse(plat::Stream& stream) const {
    try {
        return common::TubewayJson::Deserialize<Profile>(stream);
    } catch (const common::ParseException& e) {
        _logger.Error(std::string("Failed parsing stored profile \"") + Key + "\", error was: (" + e.what() + ")");
        throw ProfileCorruptedException("Failed to parse profile", std::current_exception());
    } catch (const plat::InvalidOperationException& e) {
        // A document (or a wallet entry) that is JSON null cannot be a profile either: treat it
        // as corrupt so start-up recovers instead of failing on every launch.
        _logger.Error(std::string("Failed parsing stored profile \"") + Key + "\", error was: (" + e.what() + ")");
        throw ProfileCorruptedException("Failed to parse profile", std::current_exception());
    }
}

std::string PersistentProfileStorage::CorruptedKeyAt(int index) { return plat::set_aside_name(CorruptedKey, index); }

Profile PersistentProfileStorage::Read() {
    if (_inMemory) return _inMemory->Read();
    std::unique_ptr<plat::Stream> stream;
    try {
        stream = _storage->ReadStream(Key);
    } catch (const plat::FileNotFoundException&) {
        // Only a missing file means that no profile exists. Other storage errors reach the caller
        // as they are, so they are not taken for a new player.
        throw ProfileNotFoundException("Profile not found");
    }
    return Parse(*stream);
}

plat::async::Task<Profile> PersistentProfileStorage::Read(plat::async::CancellationToken token) {
    if (_inMemory) co_return co_await _inMemory->Read(token);
    std::unique_ptr<plat::Stream> stream;
    bool missing = false;
    try {
        stream = co_await _storage->ReadStream(Key, token);
    } catch (const plat::FileNotFoundException&) {
        missing = true;
    }
    if (missing) throw ProfileNotFoundException("Profile not found");
    co_return Parse(*stream);
}

void PersistentProfileStorage::Write(const Profile& profile) {
    if (_inMemory) return _inMemory->Write(profile);
    plat::MemoryStream buffer;
    common::TubewayJson::Serialize(profile, buffer, true);
    _storage->WriteTransactional(Key, buffer);
}

plat::async::Task<> PersistentProfileStorage::Write(const Profile& profile, plat::async::CancellationToken token) {
    if (_inMemory) {
        co_await _inMemory->Write(profile, token);
        co_return;
    }
    // The buffer lives in this coroutine's frame until the storage has finished with it.
    plat::MemoryStream buffer;
    // The whole document is built in memory first, so an error while serializing leaves the stored
    // profile as it was.
    common::TubewayJson::Serialize(profile, buffer, true);
    co_await _storage->WriteTransactional(Key, buffer, token);
}

void PersistentProfileStorage::Delete() {
    // In memory-only mode the unreadable document stays in the storage even after a Delete.
    if (_inMemory) return _inMemory->Delete();
    _storage->Delete(Key);
}

plat::async::Task<> PersistentProfileStorage::Delete(plat::async::CancellationToken token) {
    if (_inMemory) return _inMemory->Delete(token);
    return _storage->Delete(Key, token);
}

plat::async::Task<> PersistentProfileStorage::SetAsideCorrupted(plat::async::CancellationToken) {
    if (_inMemory || !_storage->Exists(Key)) return plat::async::completed();
    const plat::SetAsidePlaces places{
        [this](const std::string& key) { return _storage->Exists(key); },
        [this](const std::string& key) { return _storage->Stat(key).ModifiedUtc; },
        [this](const std::string& key, bool overOldCopy) {
            // The copy to be replaced goes first, then the unreadable document takes its name,
            // which leaves Key free for the next save.
            if (overOldCopy) _storage->Delete(key);
            _storage->Move(Key, key);
        },
    };
    std::string failure;
    if (!plat::set_aside(CorruptedKey, CorruptedCopies, places, failure)) {
        _logger.Error("Could not set the unreadable profile aside (last try " + failure +
                      "); it is left as it is and the profile is kept in memory only until the next start.");
        // Starts from an empty profile. Without this switch the next Write would replace the
        // unreadable document under Key, which could not be copied.
        _inMemory = std::make_unique<MemoryProfileStorage>();
    }
    // Completes normally even when the move failed, so ProfileService goes on to its empty
    // profile.
    return plat::async::completed();
}

}  // namespace zarn::tubeway2
