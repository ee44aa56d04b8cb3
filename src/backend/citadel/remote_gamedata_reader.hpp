#pragma once

#include <memory>
#include <string>

#include "backend/citadel/default_hosts.hpp"
#include "backend/citadel/i_downloader.hpp"
#include "backend/citadel/i_gamedata_reader.hpp"
#include "core/log/log.hpp"

namespace zarn::citadel {

// Gamedata from the service. A manifest is handed out only when its SHA-1 is the requested key,
// an object only when its SHA-1 is its Hash; otherwise ValidationException.
class RemoteGamedataReader final : public IGamedataReader {
public:
    struct Configuration {
        std::string Hostname;
        static Configuration Default() { return {std::string(DefaultHosts::Gamedata)}; }
    };

    RemoteGamedataReader(common::Log logger, std::shared_ptr<IDownloader> downloader, Configuration configuration);

    plat::async::Task<std::unique_ptr<plat::Stream>> ReadManifest(GamedataIdentifier identifier,
                                                                  plat::async::CancellationToken token) override;
    plat::async::Task<std::unique_ptr<plat::Stream>> ReadObject(GamedataObjectIdentifier identifier,
                                                                plat::async::CancellationToken token) override;

private:
    common::Log _logger;
    std::shared_ptr<IDownloader> _downloader;
    Configuration _configuration;
};

}  // namespace zarn::citadel
