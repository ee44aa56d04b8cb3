#pragma once

#include <cstdint>
#include <tuple>
#include <vector>

#include "core/json/json_record.hpp"

namespace zarn::tubeway2::Gamedata {

// The condition shown for a locked dasher: a high score to reach with another dasher.
struct DasherUpgradeCondition {
    std::int32_t Highscore = 0;
    std::int32_t DasherTag = 0;
};

// The step that raises a dasher to `Level`, and the dasher at that level.
struct DasherUpgradeStep {
    std::int32_t Level = 0;
    std::int32_t CoinCost = 0;
    std::int32_t TokenCost = 0;   // in the dasher's own token currency
    std::int32_t Multiplier = 0;  // additive score multiplier of a run at this level
};

// One playable character.
struct Dasher {
    std::int32_t DataTag = 0;
    bool Unlocked = false;   // for every player from the start
    bool Available = false;  // offered at all
    Gamedata::DasherUpgradeCondition DasherUpgradeCondition;
    std::vector<std::int32_t> Perks;  // perk tag ids
    std::vector<DasherUpgradeStep> DasherUpgradeSteps;
};

// The object "dashers".
struct DasherCollection {
    std::vector<Dasher> Dashers;
};

}  // namespace zarn::tubeway2::Gamedata

namespace zarn::common {

template <>
struct JsonRecord<tubeway2::Gamedata::DasherUpgradeCondition> {
    using C = tubeway2::Gamedata::DasherUpgradeCondition;
    static constexpr auto Fields =
        std::tuple{JsonMember("highscore", &C::Highscore), JsonMember("dasherTag", &C::DasherTag)};
};

template <>
struct JsonRecord<tubeway2::Gamedata::DasherUpgradeStep> {
    using S = tubeway2::Gamedata::DasherUpgradeStep;
    static constexpr auto Fields =
        std::tuple{JsonMember("level", &S::Level), JsonMember("coinCost", &S::CoinCost),
                   JsonMember("tokenCost", &S::TokenCost), JsonMember("multiplier", &S::Multiplier)};
};

template <>
struct JsonRecord<tubeway2::Gamedata::Dasher> {
    using D = tubeway2::Gamedata::Dasher;
    static constexpr auto Fields =
        std::tuple{JsonMember("dataTag", &D::DataTag),     JsonMember("unlocked", &D::Unlocked),
                   JsonMember("available", &D::Available), JsonMember("upgradeCondition", &D::DasherUpgradeCondition),
                   JsonMember("perks", &D::Perks),         JsonMember("dasherUpgradeSteps", &D::DasherUpgradeSteps)};
};

template <>
struct JsonRecord<tubeway2::Gamedata::DasherCollection> {
    static constexpr auto Fields = std::tuple{JsonMember("dashers", &tubeway2::Gamedata::DasherCollection::Dashers)};
};

}  // namespace zarn::common
