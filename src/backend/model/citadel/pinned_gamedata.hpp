#pragma once

#include <optional>
#include <string>
#include <tuple>

#include "backend/model/citadel/client_experiment.hpp"
#include "core/json/json_record.hpp"

namespace zarn::citadel {

// The gamedata the last applied update pinned: the client version that applied it, the set's
// key and the experiment it was staged for (absent when not known).
struct PinnedGamedata {
    std::string Version;
    std::string Key;
    std::optional<ClientExperiment> Experiment;

    friend bool operator==(const PinnedGamedata&, const PinnedGamedata&) = default;
};

}  // namespace zarn::citadel

namespace zarn::common {

template <>
struct JsonRecord<citadel::PinnedGamedata> {
    using P = citadel::PinnedGamedata;
    static constexpr auto Fields = std::tuple{JsonMember("version", &P::Version), JsonMember("key", &P::Key),
                                              JsonMember("experiment", &P::Experiment)};
};

}  // namespace zarn::common
