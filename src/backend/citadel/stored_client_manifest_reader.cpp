/*
 * Keeps client manifests in a storage and reads them back, with one key function shared by both
 * directions so that a read finds what a write stored. The public methods only start free
 * coroutines, which build the key, have it checked as a file name and pass it to StoredReads. No
 * hash is compared on the way.
 */
#include "backend/citadel/stored_client_manifest_reader.hpp"

#include <utility>

#include "backend/citadel/stored_reads.hpp"
#include "backend/model/citadel/citadel_names.hpp"
#include "platform/base/errors.hpp"

namespace zarn::citadel {

using plat::async::CancellationToken;
using plat::async::Task;

namespace {

Task<std::unique_ptr<plat::Stream>> Read(std::shared_ptr<tubeway2::IStorage> storage, ClientIdentifier identifier,
                                         CancellationToken token) {
    std::string key = StoredClientManifestReader::ManifestKey(identifier);
    // Checked inside the coroutine, so a refused key fails the task, and before the storage is
    // touched.
    CitadelNames::ThrowIfNotFileName("Client manifest key", key);
    Task<std::unique_ptr<plat::Stream>> opening =
        StoredReads::Open(std::move(storage), std::move(key),
                          "Stored client manifest not found: " + identifier.ToString(), std::move(token));
    co_return co_await std::move(opening);
}

// The stream is held by reference, unlike the other parameters, so the caller must keep it alive
// until the task ends.
Task<> Write(std::shared_ptr<tubeway2::IStorage> storage, ClientIdentifier identifier, plat::Stream& stream,
             CancellationToken token) {
    std::string key = StoredClientManifestReader::ManifestKey(identifier);
    CitadelNames::ThrowIfNotFileName("Client manifest key", key);
    Task<> writing = StoredReads::Write(std::move(storage), std::move(key), stream, std::move(token));
    co_await std::move(writing);
}

}  // namespace

StoredClientManifestReader::StoredClientManifestReader(common::Log logger, std::shared_ptr<tubeway2::IStorage> storage)
    : _logger(std::move(logger)), _storage(std::move(storage)) {
    if (!_storage) throw plat::ArgumentNullException("storage");
}

Task<std::unique_ptr<plat::Stream>> StoredClientManifestReader::ReadClientManifest(ClientIdentifier identifier,
                                                                                   CancellationToken token) {
    return Read(_storage, std::move(identifier), std::move(token));
}

Task<> StoredClientManifestReader::WriteClientManifest(ClientIdentifier identifier, plat::Stream& stream,
                                                       CancellationToken token) {
    return Write(_storage, std::move(identifier), stream, std::move(token));
}

std::string StoredClientManifestReader::ManifestKey(const ClientIdentifier& identifier) {
    // For example, game "g", version "1.2" and platform "p" give "g.1.2.p". Variant and Secret are
    // left out.
    return identifier.Game + "." + identifier.Version + "." + identifier.Platform;
}

}  // namespace zarn::citadel
