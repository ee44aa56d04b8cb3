/*
 * Stores gamedata manifests and objects in two storages and checks their hash when they are read
 * back. Each read, write or prune method pairs one storage with the key function of its kind and
 * starts one of three templates. Reading, writing and pruning derive their keys from the same two
 * functions, so changing a key's form leaves existing entries where reads no longer look. Writing
 * compares no hash, so a wrong stream is noticed only when it is read back.
 */
#include "backend/citadel/stored_gamedata_read_writer.hpp"

#include <utility>

#include "backend/citadel/stored_reads.hpp"
#include "backend/model/citadel/citadel_names.hpp"
#include "platform/base/errors.hpp"

namespace zarn::citadel {

using plat::async::CancellationToken;
using plat::async::Task;
using tubeway2::IStorage;

namespace {

// Keys are made inside the tasks, so that a refused name fails the task rather than the call.
template <class Identifier>
Task<std::unique_ptr<plat::Stream>> ReadFrom(std::shared_ptr<IStorage> storage, std::string (*keyOf)(const Identifier&),
                                             Identifier identifier, std::string kind, std::string expected,
                                             CancellationToken token) {
    std::string key = keyOf(identifier);
    Task<std::unique_ptr<plat::Stream>> reading = StoredReads::OpenVerified(
        std::move(storage), std::move(key), "Stored " + kind + " not found: " + identifier.ToString(),
        std::move(expected), "Stored " + kind, std::move(token));
    co_return co_await std::move(reading);
}

// The stream is a reference and is not kept alive by the task; the caller must keep it until the
// task ends.
template <class Identifier>
Task<> WriteTo(std::shared_ptr<IStorage> storage, std::string (*keyOf)(const Identifier&), Identifier identifier,
               plat::Stream& stream, CancellationToken token) {
    Task<> writing = StoredReads::Write(std::move(storage), keyOf(identifier), stream, std::move(token));
    co_await std::move(writing);
}

template <class Identifier>
Task<> PruneIn(std::shared_ptr<IStorage> storage, std::string (*keyOf)(const Identifier&), std::vector<Identifier> keep,
               CancellationToken token) {
    // All keys are built before the storage is called, so one refused name fails the task with
    // nothing pruned.
    std::vector<std::string> keys;
    keys.reserve(keep.size());
    for (const Identifier& identifier : keep) keys.push_back(keyOf(identifier));
    Task<> pruning = storage->Prune(keys, std::move(token));
    co_await std::move(pruning);
}

}  // namespace

StoredGamedataReadWriter::StoredGamedataReadWriter(common::Log logger, std::shared_ptr<IStorage> manifests,
                                                   std::shared_ptr<IStorage> objects)
    : _logger(std::move(logger)), _manifests(std::move(manifests)), _objects(std::move(objects)) {
    if (!_manifests) throw plat::ArgumentNullException("manifests");
    if (!_objects) throw plat::ArgumentNullException("objects");
}

std::string StoredGamedataReadWriter::ManifestKey(const GamedataIdentifier& identifier) {
    CitadelNames::ThrowIfNotFileName("Gamedata set key", identifier.Key);
    return identifier.Key;
}

std::string StoredGamedataReadWriter::ObjectKey(const GamedataObjectIdentifier& identifier) {
    // Both parts are checked before they are joined. Hash "ab12" and name "x.bin" give
    // "ab12-x.bin", so the same content under two names is kept as two entries.
    CitadelNames::ThrowIfNotFileName("Gamedata object hash", identifier.Hash);
    CitadelNames::ThrowIfNotFileName("Gamedata object name", identifier.Name);
    return identifier.Hash + "-" + identifier.Name;
}

Task<std::unique_ptr<plat::Stream>> StoredGamedataReadWriter::ReadManifest(GamedataIdentifier identifier,
                                                                           CancellationToken token) {
    // Copied first, because identifier is moved away in the same call that takes the expected
    // hash. A manifest's key is at once its storage key and its expected SHA-1.
    std::string expected = identifier.Key;
    return ReadFrom(_manifests, &ManifestKey, std::move(identifier), "gamedata manifest", std::move(expected),
                    std::move(token));
}

Task<std::unique_ptr<plat::Stream>> StoredGamedataReadWriter::ReadObject(GamedataObjectIdentifier identifier,
                                                                         CancellationToken token) {
    // Only the hash part of the storage key is compared with the content; the name just helps to
    // find the entry.
    std::string expected = identifier.Hash;
    return ReadFrom(_objects, &ObjectKey, std::move(identifier), "gamedata object", std::move(expected),
                    std::move(token));
}

Task<> StoredGamedataReadWriter::WriteManifest(GamedataIdentifier identifier, plat::Stream& stream,
                                               CancellationToken token) {
    return WriteTo(_manifests, &ManifestKey, std::move(identifier), stream, std::move(token));
}

Task<> StoredGamedataReadWriter::WriteObject(GamedataObjectIdentifier identifier, plat::Stream& stream,
                                             CancellationToken token) {
    return WriteTo(_objects, &ObjectKey, std::move(identifier), stream, std::move(token));
}

// Passes manifest keys to the manifest storage only; objects need their own PruneObjects call.
Task<> StoredGamedataReadWriter::PruneManifests(std::vector<GamedataIdentifier> keep, CancellationToken token) {
    return PruneIn(_manifests, &ManifestKey, std::move(keep), std::move(token));
}

Task<> StoredGamedataReadWriter::PruneObjects(std::vector<GamedataObjectIdentifier> keep, CancellationToken token) {
    return PruneIn(_objects, &ObjectKey, std::move(keep), std::move(token));
}

}  // namespace zarn::citadel
