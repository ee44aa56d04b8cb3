#pragma once

#include <optional>
#include <string>
#include <vector>

#include "backend/model/citadel/gamedata_identifier.hpp"
#include "backend/model/citadel/gamedata_manifest.hpp"
#include "backend/model/citadel/gamedata_objects.hpp"
#include "platform/async/cancellation.hpp"
#include "platform/async/task.hpp"

namespace zarn::citadel {

struct LoadedGamedata {
    GamedataSet Set;
    GamedataObjects Objects;
};

// Moves gamedata sets between the local store, the shipped files and the service.
class IGamedataManager {
public:
    virtual ~IGamedataManager() = default;

    // The set from the local store, else the shipped files; no network. Without names, every
    // object in manifest order; with names, those in the given order.
    virtual plat::async::Task<LoadedGamedata> Load(GamedataIdentifier identifier,
                                                   std::optional<std::vector<std::string>> objectNames,
                                                   plat::async::CancellationToken token) = 0;
    // Brings the set's manifest and every object into the local store.
    virtual plat::async::Task<GamedataSet> Pull(GamedataIdentifier identifier,
                                                plat::async::CancellationToken token) = 0;
    // Deletes from the local store everything that is not of the set.
    virtual plat::async::Task<> Prune(GamedataIdentifier identifier, plat::async::CancellationToken token) = 0;
};

}  // namespace zarn::citadel
