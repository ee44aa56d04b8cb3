#pragma once

#include <cstdint>
#include <string>
#include <tuple>
#include <vector>

#include "core/json/json_record.hpp"
#include "meta/model/gamedata/reward.hpp"

namespace zarn::tubeway2::Gamedata {

// A step of a score ladder: reached at a high score with the ladder's dasher.
struct DasherLadderStep {
    std::int32_t Score = 0;
    std::string ScoreText;
    Gamedata::Reward Reward;
};

// One dasher's score ladder, lowest score first.
struct DasherLadder {
    std::int32_t DataTag = 0;
    std::vector<DasherLadderStep> DasherLadderSteps;
};

// The object "ladders".
struct LadderCollection {
    std::vector<DasherLadder> DasherLadders;
};

}  // namespace zarn::tubeway2::Gamedata

namespace zarn::common {

template <>
struct JsonRecord<tubeway2::Gamedata::DasherLadderStep> {
    using S = tubeway2::Gamedata::DasherLadderStep;
    static constexpr auto Fields = std::tuple{JsonMember("score", &S::Score), JsonMember("scoreText", &S::ScoreText),
                                              JsonMember("reward", &S::Reward)};
};

template <>
struct JsonRecord<tubeway2::Gamedata::DasherLadder> {
    using L = tubeway2::Gamedata::DasherLadder;
    static constexpr auto Fields =
        std::tuple{JsonMember("dataTag", &L::DataTag), JsonMember("dasherLadderSteps", &L::DasherLadderSteps)};
};

// The array's key is "ladderCollection", not the object's name.
template <>
struct JsonRecord<tubeway2::Gamedata::LadderCollection> {
    static constexpr auto Fields =
        std::tuple{JsonMember("ladderCollection", &tubeway2::Gamedata::LadderCollection::DasherLadders)};
};

}  // namespace zarn::common
