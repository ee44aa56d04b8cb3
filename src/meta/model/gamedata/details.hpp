/*
 * Labels a set of gamedata with where it came from; the strings read "unknown" until real details
 * replace the whole value.
 */
#pragma once

#include <string>

#include "backend/model/citadel/client_experiment.hpp"
#include "backend/model/citadel/gamedata_origin.hpp"

namespace zarn::tubeway2::Gamedata {

// Which gamedata is loaded: the manifest's version, the set's key, the experiment, the origin.
struct Details {
    std::string Version = "unknown";
    std::string Key = "unknown";
    citadel::ClientExperiment Experiment;
    citadel::GamedataOrigin Origin = citadel::GamedataOrigin::Static;

    Details() = default;
    // Takes its arguments by value and moves them into the members, so temporaries are handed over
    // without copying their text.
    Details(std::string version, std::string key,
            citadel::ClientExperiment experiment = citadel::ClientExperiment::Default(),
            citadel::GamedataOrigin origin = citadel::GamedataOrigin::Static)
        : Version(std::move(version)), Key(std::move(key)), Experiment(std::move(experiment)), Origin(origin) {}

    // One shared instance, built on the first call; the reference stays valid until the program
    // shuts down.
    static const Details& Default() {
        static const Details value;
        return value;
    }
};

}  // namespace zarn::tubeway2::Gamedata
