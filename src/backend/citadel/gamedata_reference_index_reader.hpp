/*
 * Holds the logger, downloader and host for reading the reference index, behind an interface that
 * so far has only a destructor.
 */
#pragma once

#include <memory>
#include <string>
#include <utility>

#include "backend/citadel/default_hosts.hpp"
#include "backend/citadel/i_downloader.hpp"
#include "core/log/log.hpp"

namespace zarn::citadel {

// The reader of the reference service's index. It offers no operation yet; the service only
// holds it.
class IGamedataReferenceIndexReader {
public:
    // Virtual, so that deleting through the interface also releases the implementation's
    // downloader.
    virtual ~IGamedataReferenceIndexReader() = default;
};

class GamedataReferenceIndexReader final : public IGamedataReferenceIndexReader {
public:
    struct Configuration {
        std::string Hostname;
        // Copies the constant into an owned string, which callers may replace with a host from the
        // settings.
        static Configuration Default() { return {std::string(DefaultHosts::GamedataReferences)}; }
    };

    GamedataReferenceIndexReader(common::Log logger, std::shared_ptr<IDownloader> downloader,
                                 Configuration configuration)
        : _logger(std::move(logger)), _downloader(std::move(downloader)), _configuration(std::move(configuration)) {}

private:
    common::Log _logger;
    std::shared_ptr<IDownloader> _downloader;
    Configuration _configuration;
};

}  // namespace zarn::citadel
