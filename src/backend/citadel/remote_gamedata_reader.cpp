/*
 * Downloads gamedata manifests and objects and releases a stream only after its hash has matched.
 * Both read methods funnel into one template, given for each kind the function that makes the
 * address, the expected hash and the words used in messages. The stream passes from the downloader
 * through Validated::HashAndRewind, which yields it together with its hash, and then goes to the
 * caller or, on a mismatch, is closed.
 */
#include "backend/citadel/remote_gamedata_reader.hpp"

#include <utility>

#include "backend/citadel/validated.hpp"
#include "backend/model/citadel/citadel_exception.hpp"
#include "backend/model/citadel/url.hpp"
#include "platform/base/errors.hpp"

namespace zarn::citadel {

using plat::async::CancellationToken;
using plat::async::Task;

namespace {

// The address is made inside the task, so that a refused segment fails the task.
template <class Identifier>
Task<std::unique_ptr<plat::Stream>> FetchChecked(std::shared_ptr<IDownloader> downloader,
                                                 std::string (*addressOf)(const std::string&, const Identifier&),
                                                 std::string host, Identifier identifier, std::string expected,
                                                 std::string kind, CancellationToken token) {
    Task<std::unique_ptr<plat::Stream>> downloading =
        downloader->Download(addressOf(host, identifier), std::move(token));
    Validated::HashedStream hashed = co_await Validated::HashAndRewind(std::move(downloading));
    // An exact text comparison, so the expected hash has to be in the same letter case as the
    // computed one.
    if (hashed.Hash != expected) {
        hashed.Stream->close();
        throw ValidationException("Downloaded " + kind + " had invalid hash, expected: " + expected +
                                  " got: " + hashed.Hash);
    }
    // The move is needed: co_return does not implicitly move a member of a local, and a unique_ptr
    // cannot be copied.
    co_return std::move(hashed.Stream);
}

std::string ManifestAddress(const std::string& host, const GamedataIdentifier& identifier) {
    return URL::ForGamedataManifest(host, identifier.Game, identifier.Key);
}

// Set and File locate the object; its Hash is not passed to the address and serves only for the
// check after the download.
std::string ObjectAddress(const std::string& host, const GamedataObjectIdentifier& identifier) {
    return URL::ForGamedataObject(host, identifier.Game, identifier.Set, identifier.File);
}

}  // namespace

RemoteGamedataReader::RemoteGamedataReader(common::Log logger, std::shared_ptr<IDownloader> downloader,
                                           Configuration configuration)
    : _logger(std::move(logger)), _downloader(std::move(downloader)), _configuration(std::move(configuration)) {
    if (!_downloader) throw plat::ArgumentNullException("downloader");
}

Task<std::unique_ptr<plat::Stream>> RemoteGamedataReader::ReadManifest(GamedataIdentifier identifier,
                                                                       CancellationToken token) {
    // Copied before identifier is moved into the call below, since arguments are evaluated in no
    // fixed order.
    std::string expected = identifier.Key;
    return FetchChecked(_downloader, &ManifestAddress, _configuration.Hostname, std::move(identifier),
                        std::move(expected), "gamedata manifest", std::move(token));
}

Task<std::unique_ptr<plat::Stream>> RemoteGamedataReader::ReadObject(GamedataObjectIdentifier identifier,
                                                                     CancellationToken token) {
    std::string expected = identifier.Hash;
    return FetchChecked(_downloader, &ObjectAddress, _configuration.Hostname, std::move(identifier),
                        std::move(expected), "gamedata object", std::move(token));
}

}  // namespace zarn::citadel
