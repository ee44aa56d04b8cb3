#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "backend/citadel/gamedata_reference_index_reader.hpp"
#include "backend/citadel/i_client_manifest_manager.hpp"
#include "backend/citadel/i_gamedata_manager.hpp"
#include "backend/citadel/i_gamedata_resolver.hpp"
#include "backend/citadel/i_state_manager.hpp"
#include "backend/model/citadel/client_experiment.hpp"
#include "backend/model/citadel/client_identifier.hpp"
#include "backend/model/citadel/gamedata_identifier.hpp"
#include "backend/model/citadel/gamedata_origin.hpp"
#include "backend/model/citadel/gamedata_reference.hpp"
#include "backend/model/citadel/gamedata_with_meta_information.hpp"
#include "backend/model/citadel/manifest_update.hpp"
#include "core/log/log.hpp"

namespace zarn::citadel {

// The gamedata-service facade: decides which gamedata key is current (forced, override, pinned
// for this client version, else shipped), runs the update steps and loads. The update runs on a
// worker while the start-up items load on other threads, so the fields are guarded by a mutex,
// and every task under way holds the service's state, which may outlive the facade.
class DefaultCitadelService {
public:
    struct Configuration {
        GamedataIdentifier ForcedGamedataReference;
    };

    struct CurrentGamedataKey {
        std::string Key;
        std::optional<ClientExperiment> Experiment;
        GamedataOrigin Origin = GamedataOrigin::Static;
    };

    // The state store's keys.
    static constexpr const char* ExperimentKey = "experiment";
    static constexpr const char* OverrideKey = "override";
    static constexpr const char* PinnedKey = "pinned";

    DefaultCitadelService(common::Log logger, ClientIdentifier clientIdentifier,
                          std::shared_ptr<IClientManifestManager> manifestManager,
                          std::shared_ptr<IGamedataManager> gamedataManager,
                          std::shared_ptr<IGamedataResolver> gamedataResolver,
                          std::shared_ptr<IGamedataReferenceIndexReader> gamedataIndexReader,
                          std::shared_ptr<IStateManager> stateManager, std::optional<Configuration> configuration);

    plat::async::Task<ManifestUpdate> UpdateManifest(plat::async::CancellationToken token);
    plat::async::Task<GamedataSet> StageGamedataUpdate(plat::async::CancellationToken token);
    plat::async::Task<> ApplyGamedataUpdate(plat::async::CancellationToken token);
    plat::async::Task<ClientManifest> LoadManifest(plat::async::CancellationToken token);
    plat::async::Task<GamedataWithMetaInformation> LoadGamedataWithMetaInformation(
        std::optional<std::vector<std::string>> objectNames, plat::async::CancellationToken token);
    plat::async::Task<GamedataWithMetaInformation> LoadGamedataWithMetaInformation(
        plat::async::CancellationToken token) {
        return LoadGamedataWithMetaInformation(std::nullopt, std::move(token));
    }
    plat::async::Task<> SetExperiment(ClientExperiment experiment, plat::async::CancellationToken token);
    plat::async::Task<> SetOverride(GamedataReference reference, plat::async::CancellationToken token);
    plat::async::Task<> ClearOverride(plat::async::CancellationToken token);
    plat::async::Task<> ClearPinned(plat::async::CancellationToken token);

    plat::async::Task<CurrentGamedataKey> ReadCurrentGamedataKey(plat::async::CancellationToken token);

    // The client identifier, without its variant.
    const ClientIdentifier& Identifier() const;

private:
    friend struct CitadelServiceSteps;
    struct Core;
    std::shared_ptr<Core> _core;
};

}  // namespace zarn::citadel
