/*
 * Downloads the client manifest of an identifier and returns the stream without comparing a hash.
 * The reader's call passes copies of its downloader and host to a free coroutine, which builds two
 * addresses with one function and hands both to the downloader, one to request and one to show.
 */
#include "backend/citadel/remote_client_manifest_reader.hpp"

#include <utility>

#include "backend/model/citadel/url.hpp"
#include "platform/base/errors.hpp"

namespace zarn::citadel {

using plat::async::CancellationToken;
using plat::async::Task;

namespace {

constexpr std::string_view kHiddenSecret = "***";

// Parameters are taken by value so that the coroutine owns them; the task does not refer to the
// reader and may outlive it.
Task<std::unique_ptr<plat::Stream>> Fetch(std::shared_ptr<IDownloader> downloader, std::string host,
                                          ClientIdentifier identifier, CancellationToken token) {
    std::string address = RemoteClientManifestReader::Address(host, identifier, identifier.Secret);
    // Made by the same function as the real address, so the two differ only in the secret.
    std::string loggable = RemoteClientManifestReader::Address(host, identifier, kHiddenSecret);
    Task<std::unique_ptr<plat::Stream>> downloading =
        downloader->Download(std::move(address), std::move(loggable), std::move(token));
    co_return co_await std::move(downloading);
}

}  // namespace

RemoteClientManifestReader::RemoteClientManifestReader(common::Log logger, std::shared_ptr<IDownloader> downloader,
                                                       Configuration configuration)
    : _logger(std::move(logger)), _downloader(std::move(downloader)), _configuration(std::move(configuration)) {
    if (!_downloader) throw plat::ArgumentNullException("downloader");
}

std::string RemoteClientManifestReader::Address(const std::string& host, const ClientIdentifier& identifier,
                                                std::string_view secret) {
    // Only the variant form carries identifier.Variant; host, game, version, platform and secret
    // go into both.
    if (identifier.IsVariant())
        return URL::ForClientManifestVariant(host, identifier.Game, identifier.Version, identifier.Platform, secret,
                                             identifier.Variant);
    return URL::ForClientManifest(host, identifier.Game, identifier.Version, identifier.Platform, secret);
}

Task<std::unique_ptr<plat::Stream>> RemoteClientManifestReader::ReadClientManifest(ClientIdentifier identifier,
                                                                                   CancellationToken token) {
    return Fetch(_downloader, _configuration.Hostname, std::move(identifier), std::move(token));
}

}  // namespace zarn::citadel
