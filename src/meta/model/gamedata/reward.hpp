#pragma once

#include <cstdint>
#include <tuple>

#include "core/json/json_record.hpp"

namespace zarn::tubeway2::Gamedata {

// What claiming a ladder step gives: a currency and an amount, or, for a dasher unlock, the
// character tag of the dasher to unlock.
struct Reward {
    std::int32_t RewardType = 0;
    std::int32_t Value = 0;
};

}  // namespace zarn::tubeway2::Gamedata

namespace zarn::common {

template <>
struct JsonRecord<tubeway2::Gamedata::Reward> {
    using R = tubeway2::Gamedata::Reward;
    static constexpr auto Fields = std::tuple{JsonMember("rewardType", &R::RewardType), JsonMember("value", &R::Value)};
};

}  // namespace zarn::common
