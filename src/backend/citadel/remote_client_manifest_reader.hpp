#pragma once

#include <memory>
#include <string>

#include "backend/citadel/default_hosts.hpp"
#include "backend/citadel/i_client_manifest_reader.hpp"
#include "backend/citadel/i_downloader.hpp"
#include "core/log/log.hpp"

namespace zarn::citadel {

// The client manifest from the service: the variant's address for a variant identifier, else the
// default one. Trusted as downloaded (it has no key; TLS to the configured host protects it).
// Logs and messages show the address with "***" in place of the secret.
class RemoteClientManifestReader final : public IClientManifestReader {
public:
    struct Configuration {
        std::string Hostname;
        static Configuration Default() { return {std::string(DefaultHosts::Manifests)}; }
    };

    RemoteClientManifestReader(common::Log logger, std::shared_ptr<IDownloader> downloader,
                               Configuration configuration);

    plat::async::Task<std::unique_ptr<plat::Stream>> ReadClientManifest(ClientIdentifier identifier,
                                                                        plat::async::CancellationToken token) override;

    // The address of the identifier's manifest, with the secret as given.
    static std::string Address(const std::string& host, const ClientIdentifier& identifier, std::string_view secret);

private:
    common::Log _logger;
    std::shared_ptr<IDownloader> _downloader;
    Configuration _configuration;
};

}  // namespace zarn::citadel
