#pragma once

#include <memory>
#include <string>

#include "backend/citadel/default_hosts.hpp"
#include "backend/citadel/i_downloader.hpp"
#include "backend/citadel/i_gamedata_resolver.hpp"
#include "core/log/log.hpp"

namespace zarn::citadel {

// Turns a reference name into the key the reference service names for it. A key passes through
// without a request; a name is asked for once and then kept for the whole process. An answer
// that is not a key (after trimming surrounding white space) is logged and refused with
// ValidationException. Safe from several threads.
class ReferenceGamedataResolver final : public IGamedataResolver {
public:
    struct Configuration {
        std::string Hostname;
        static Configuration Default() { return {std::string(DefaultHosts::GamedataReferences)}; }
    };

    ReferenceGamedataResolver(common::Log logger, std::shared_ptr<IDownloader> downloader, Configuration configuration);

    plat::async::Task<GamedataIdentifier> Resolve(GamedataIdentifier identifier,
                                                  plat::async::CancellationToken token) override;

private:
    struct Core;
    static plat::async::Task<GamedataIdentifier> ResolveWith(std::shared_ptr<Core> core, GamedataIdentifier identifier,
                                                             plat::async::CancellationToken token);

    std::shared_ptr<Core> _core;
};

}  // namespace zarn::citadel
