#pragma once

#include <optional>

#include "backend/model/i_citadel_service.hpp"
#include "platform/package/package_files.hpp"

namespace zarn::tubeway2 {

// Stand-in for the gamedata-service client until the backend subsystem provides it: serves
// the gamedata set shipped in the package folder "citadel/gamedata" (manifest.json and its
// objects), checking the SHA-1 of every object against the manifest. The set's key is the
// manifest's own SHA-1; the experiment is the default one and the origin Static.
class ShippedGamedataCitadelService final : public common::ICitadelService {
public:
    explicit ShippedGamedataCitadelService(std::optional<plat::PackageFiles> package) : _package(std::move(package)) {}

    plat::async::Task<citadel::GamedataWithMetaInformation> LoadGamedataWithMetaInformation(
        plat::async::CancellationToken token) override;

    // The update and the tools' operations are not the stand-in's: they fail at the call.
    plat::async::Task<citadel::ManifestUpdate> UpdateManifest(plat::async::CancellationToken token) override;
    plat::async::Task<> StageGamedataUpdate(plat::async::CancellationToken token) override;
    plat::async::Task<> ApplyGamedataUpdate(plat::async::CancellationToken token) override;
    plat::async::Task<citadel::ClientManifest> LoadManifest(plat::async::CancellationToken token) override;
    plat::async::Task<> SetExperiment(citadel::ClientExperiment experiment,
                                      plat::async::CancellationToken token) override;
    plat::async::Task<> SetOverride(citadel::GamedataReference reference,
                                    plat::async::CancellationToken token) override;
    plat::async::Task<> ClearOverride(plat::async::CancellationToken token) override;
    plat::async::Task<> ClearPinned(plat::async::CancellationToken token) override;

    // The same, synchronously, for tools and tests.
    citadel::GamedataWithMetaInformation Load() const;

private:
    std::optional<plat::PackageFiles> _package;
};

}  // namespace zarn::tubeway2
