#pragma once

#include <string_view>

namespace zarn::tubeway2::AnalyticsPickUpNames {

// The run's analytics counters of collected items, by these names.
inline constexpr std::string_view COIN = "coin";
inline constexpr std::string_view COIN_SACK = "coinSack";
inline constexpr std::string_view BOARD_CHARGE = "boardCharge";
inline constexpr std::string_view KEY = "key";
inline constexpr std::string_view MAGNET = "magnet";
inline constexpr std::string_view COIN_DOUBLER = "coinDoubler";
inline constexpr std::string_view SECRET_STAR = "secretStar";
inline constexpr std::string_view STOMPABLES = "stompables";

}  // namespace zarn::tubeway2::AnalyticsPickUpNames
