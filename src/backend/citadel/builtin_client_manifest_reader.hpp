#pragma once

#include <memory>

#include "backend/citadel/i_client_manifest_reader.hpp"
#include "core/log/log.hpp"
#include "platform/package/package_files.hpp"

namespace zarn::citadel {

// The client manifest shipped with the application: "manifest.json" of the package's client
// folder, whoever asks. Only parsed and validated by its users.
class BuiltinClientManifestReader final : public IClientManifestReader {
public:
    BuiltinClientManifestReader(common::Log logger, plat::PackageFiles package);

    // NotfoundException "Client manifest not found streaming assets: <identifier>" when the
    // package has none; other failures pass on.
    plat::async::Task<std::unique_ptr<plat::Stream>> ReadClientManifest(ClientIdentifier identifier,
                                                                        plat::async::CancellationToken token) override;

private:
    common::Log _logger;
    plat::PackageFiles _package;
};

}  // namespace zarn::citadel
