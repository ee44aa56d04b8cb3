#pragma once

#include <memory>
#include <string>

#include "backend/citadel/i_client_manifest_reader.hpp"
#include "core/log/log.hpp"
#include "meta/storage/i_storage.hpp"

namespace zarn::citadel {

// The client manifest last pulled, kept in the local store as it was fetched (it has no key to
// check it by). One file per game, version and platform: a variant's manifest replaces the
// default one.
class StoredClientManifestReader final : public IClientManifestReadWriter {
public:
    StoredClientManifestReader(common::Log logger, std::shared_ptr<tubeway2::IStorage> storage);

    // NotfoundException "Stored client manifest not found: <identifier>" when there is none.
    plat::async::Task<std::unique_ptr<plat::Stream>> ReadClientManifest(ClientIdentifier identifier,
                                                                        plat::async::CancellationToken token) override;
    plat::async::Task<> WriteClientManifest(ClientIdentifier identifier, plat::Stream& stream,
                                            plat::async::CancellationToken token) override;

    // "game.version.platform".
    static std::string ManifestKey(const ClientIdentifier& identifier);

private:
    common::Log _logger;
    std::shared_ptr<tubeway2::IStorage> _storage;
};

}  // namespace zarn::citadel
