#pragma once

#include "backend/model/citadel/client_identifier.hpp"
#include "backend/model/citadel/client_manifest.hpp"
#include "platform/async/cancellation.hpp"
#include "platform/async/task.hpp"

namespace zarn::citadel {

class IClientManifestManager {
public:
    virtual ~IClientManifestManager() = default;

    // The stored client manifest, else the shipped one; no network.
    virtual plat::async::Task<ClientManifest> Load(ClientIdentifier identifier,
                                                   plat::async::CancellationToken token) = 0;
    // A new one from the service, kept in the local store once it is valid.
    virtual plat::async::Task<ClientManifest> Pull(ClientIdentifier identifier,
                                                   plat::async::CancellationToken token) = 0;
};

}  // namespace zarn::citadel
