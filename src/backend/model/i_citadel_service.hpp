#pragma once

#include "backend/model/citadel/client_experiment.hpp"
#include "backend/model/citadel/client_manifest.hpp"
#include "backend/model/citadel/gamedata_reference.hpp"
#include "backend/model/citadel/gamedata_with_meta_information.hpp"
#include "backend/model/citadel/manifest_update.hpp"
#include "platform/async/cancellation.hpp"
#include "platform/async/task.hpp"

namespace zarn::common {

// The gamedata-service client as the game sees it: the update in three steps (pull the client
// manifest, stage the gamedata it offers, apply it), the loads of what is current, and the state
// tools change.
class ICitadelService {
public:
    virtual ~ICitadelService() = default;

    // Pulls the client manifest; the flag says whether gamedata is to be staged.
    virtual plat::async::Task<citadel::ManifestUpdate> UpdateManifest(plat::async::CancellationToken token) = 0;
    virtual plat::async::Task<> StageGamedataUpdate(plat::async::CancellationToken token) = 0;
    // Pins the staged set for this client version and prunes the store to it.
    virtual plat::async::Task<> ApplyGamedataUpdate(plat::async::CancellationToken token) = 0;
    // The stored or shipped client manifest; no network.
    virtual plat::async::Task<citadel::ClientManifest> LoadManifest(plat::async::CancellationToken token) = 0;
    // The current gamedata: forced, override, pinned or shipped. The receiver disposes the objects.
    virtual plat::async::Task<citadel::GamedataWithMetaInformation> LoadGamedataWithMetaInformation(
        plat::async::CancellationToken token) = 0;
    virtual plat::async::Task<> SetExperiment(citadel::ClientExperiment experiment,
                                              plat::async::CancellationToken token) = 0;
    virtual plat::async::Task<> SetOverride(citadel::GamedataReference reference,
                                            plat::async::CancellationToken token) = 0;
    virtual plat::async::Task<> ClearOverride(plat::async::CancellationToken token) = 0;
    // Forgets the pinned set, so the shipped one is current again (a pinned set that no longer
    // loads must not stop every start).
    virtual plat::async::Task<> ClearPinned(plat::async::CancellationToken token) = 0;
};

}  // namespace zarn::common

namespace zarn::tubeway2 {

// The client before the update item installs the real one: every operation fails at the call
// with plat::NotImplementedException.
class NullCitadelService final : public common::ICitadelService {
public:
    plat::async::Task<citadel::ManifestUpdate> UpdateManifest(plat::async::CancellationToken token) override;
    plat::async::Task<> StageGamedataUpdate(plat::async::CancellationToken token) override;
    plat::async::Task<> ApplyGamedataUpdate(plat::async::CancellationToken token) override;
    plat::async::Task<citadel::ClientManifest> LoadManifest(plat::async::CancellationToken token) override;
    plat::async::Task<citadel::GamedataWithMetaInformation> LoadGamedataWithMetaInformation(
        plat::async::CancellationToken token) override;
    plat::async::Task<> SetExperiment(citadel::ClientExperiment experiment,
                                      plat::async::CancellationToken token) override;
    plat::async::Task<> SetOverride(citadel::GamedataReference reference,
                                    plat::async::CancellationToken token) override;
    plat::async::Task<> ClearOverride(plat::async::CancellationToken token) override;
    plat::async::Task<> ClearPinned(plat::async::CancellationToken token) override;
};

}  // namespace zarn::tubeway2
