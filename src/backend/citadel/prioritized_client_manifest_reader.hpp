#pragma once

#include <memory>
#include <vector>

#include "backend/citadel/i_client_manifest_reader.hpp"
#include "core/log/log.hpp"

namespace zarn::citadel {

// The first client manifest that one of the readers, in order, hands out.
class PrioritizedClientManifestReader final : public IClientManifestReader {
public:
    PrioritizedClientManifestReader(common::Log logger, std::vector<std::shared_ptr<IClientManifestReader>> readers);

    plat::async::Task<std::unique_ptr<plat::Stream>> ReadClientManifest(ClientIdentifier identifier,
                                                                        plat::async::CancellationToken token) override;

private:
    common::Log _logger;
    std::vector<std::shared_ptr<IClientManifestReader>> _readers;
};

}  // namespace zarn::citadel
