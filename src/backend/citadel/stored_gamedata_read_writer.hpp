#pragma once

#include <memory>
#include <string>
#include <vector>

#include "backend/citadel/i_gamedata_reader.hpp"
#include "core/log/log.hpp"
#include "meta/storage/i_storage.hpp"

namespace zarn::citadel {

// The gamedata sets pulled before, in the local store: manifests under their set's key, objects
// under "hash-name". What is read back is checked again by its SHA-1 (a crash or the disk may
// have damaged it); a damaged copy fails with ValidationException, a missing one with
// NotfoundException.
class StoredGamedataReadWriter final : public IGamedataReadWritePruner {
public:
    StoredGamedataReadWriter(common::Log logger, std::shared_ptr<tubeway2::IStorage> manifests,
                             std::shared_ptr<tubeway2::IStorage> objects);

    plat::async::Task<std::unique_ptr<plat::Stream>> ReadManifest(GamedataIdentifier identifier,
                                                                  plat::async::CancellationToken token) override;
    plat::async::Task<std::unique_ptr<plat::Stream>> ReadObject(GamedataObjectIdentifier identifier,
                                                                plat::async::CancellationToken token) override;
    plat::async::Task<> WriteManifest(GamedataIdentifier identifier, plat::Stream& stream,
                                      plat::async::CancellationToken token) override;
    plat::async::Task<> WriteObject(GamedataObjectIdentifier identifier, plat::Stream& stream,
                                    plat::async::CancellationToken token) override;
    plat::async::Task<> PruneManifests(std::vector<GamedataIdentifier> keep,
                                       plat::async::CancellationToken token) override;
    plat::async::Task<> PruneObjects(std::vector<GamedataObjectIdentifier> keep,
                                     plat::async::CancellationToken token) override;

    // The storage keys; ValidationException for a name that cannot name a file.
    static std::string ManifestKey(const GamedataIdentifier& identifier);
    static std::string ObjectKey(const GamedataObjectIdentifier& identifier);

private:
    common::Log _logger;
    std::shared_ptr<tubeway2::IStorage> _manifests;
    std::shared_ptr<tubeway2::IStorage> _objects;
};

}  // namespace zarn::citadel
