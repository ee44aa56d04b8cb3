#pragma once

#include "backend/model/citadel/client_experiment.hpp"
#include "backend/model/citadel/gamedata_manifest.hpp"
#include "backend/model/citadel/gamedata_objects.hpp"
#include "backend/model/citadel/gamedata_origin.hpp"

namespace zarn::citadel {

// What a gamedata load hands the game: the experiment, where the set came from, the set and
// its open objects (the receiver disposes them).
struct GamedataWithMetaInformation {
    ClientExperiment Experiment;
    GamedataOrigin Origin = GamedataOrigin::Static;
    GamedataSet Set;
    GamedataObjects Objects;
};

}  // namespace zarn::citadel
