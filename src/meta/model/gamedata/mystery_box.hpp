#pragma once

#include <cstdint>
#include <tuple>
#include <vector>

#include "core/json/json_record.hpp"

namespace zarn::tubeway2::Gamedata {

// One possible content of a mystery box: an amount between the bounds (inclusive), given with
// a chance in percent, each entry drawn on its own.
struct WeightedReward {
    std::int32_t RewardType = 0;
    std::int32_t AmountMin = 0;
    std::int32_t AmountMax = 0;
    std::int32_t Probability = 0;
};

// The object "mysteryBox": the price of one box in keys and what it may hold, in authored order.
struct MysteryBox {
    std::int32_t Cost = 0;
    std::vector<WeightedReward> Rewards;
};

}  // namespace zarn::tubeway2::Gamedata

namespace zarn::common {

template <>
struct JsonRecord<tubeway2::Gamedata::WeightedReward> {
    using W = tubeway2::Gamedata::WeightedReward;
    static constexpr auto Fields =
        std::tuple{JsonMember("rewardType", &W::RewardType), JsonMember("amountMin", &W::AmountMin),
                   JsonMember("amountMax", &W::AmountMax), JsonMember("probability", &W::Probability)};
};

template <>
struct JsonRecord<tubeway2::Gamedata::MysteryBox> {
    using M = tubeway2::Gamedata::MysteryBox;
    static constexpr auto Fields = std::tuple{JsonMember("cost", &M::Cost), JsonMember("rewards", &M::Rewards)};
};

}  // namespace zarn::common
