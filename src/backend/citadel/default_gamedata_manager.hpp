#pragma once

#include <memory>

#include "backend/citadel/i_gamedata_manager.hpp"
#include "backend/citadel/i_gamedata_reader.hpp"
#include "backend/citadel/i_gamedata_resolver.hpp"
#include "core/log/log.hpp"

namespace zarn::citadel {

// Loads prefer the local store and fall back to the shipped files; pulls prefer the shipped
// files (for the shipped key) and fall back to the service. Every copy is checked by its SHA-1
// on the way in and again when read back, so a damaged stored copy is fetched again by a pull
// and never reaches the game. Holds no mutable state; tasks under way keep what they use alive.
class DefaultGamedataManager final : public IGamedataManager, public IGamedataStatic {
public:
    DefaultGamedataManager(common::Log logger, std::shared_ptr<IGamedataResolver> resolver,
                           std::shared_ptr<IGamedataReadWritePruner> stored,
                           std::shared_ptr<IGamedataReaderStatic> builtin, std::shared_ptr<IGamedataReader> remote);

    plat::async::Task<LoadedGamedata> Load(GamedataIdentifier identifier,
                                           std::optional<std::vector<std::string>> objectNames,
                                           plat::async::CancellationToken token) override;
    plat::async::Task<GamedataSet> Pull(GamedataIdentifier identifier, plat::async::CancellationToken token) override;
    plat::async::Task<> Prune(GamedataIdentifier identifier, plat::async::CancellationToken token) override;

    // The shipped set's key.
    plat::async::Task<std::string> ReadManifestKey(plat::async::CancellationToken token) override;

private:
    friend struct GamedataManagerSteps;
    struct Core;
    std::shared_ptr<Core> _core;
};

}  // namespace zarn::citadel
