#pragma once

#include <memory>

#include "backend/citadel/i_client_manifest_manager.hpp"
#include "backend/citadel/i_client_manifest_reader.hpp"
#include "core/log/log.hpp"

namespace zarn::citadel {

// Loads the client manifest from the local copy, else the shipped one (also when the local copy
// does not parse or is not valid: a damaged copy must not stop every offline start). Pulls the
// variant's manifest, or the default one when the service has no such variant.
class DefaultClientManifestManager final : public IClientManifestManager {
public:
    DefaultClientManifestManager(common::Log logger, std::shared_ptr<IClientManifestReadWriter> stored,
                                 std::shared_ptr<IClientManifestReader> builtin,
                                 std::shared_ptr<IClientManifestReader> remote);

    plat::async::Task<ClientManifest> Load(ClientIdentifier identifier, plat::async::CancellationToken token) override;
    plat::async::Task<ClientManifest> Pull(ClientIdentifier identifier, plat::async::CancellationToken token) override;

private:
    friend struct ClientManifestManagerSteps;
    struct Core;
    std::shared_ptr<Core> _core;
};

}  // namespace zarn::citadel
