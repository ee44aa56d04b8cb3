#pragma once

#include <cstdint>
#include <optional>
#include <tuple>
#include <vector>

#include "core/json/json_record.hpp"
#include "meta/model/gamedata/i_unlock_level.hpp"

namespace zarn::tubeway2::Gamedata {

// The distance units needed, from a dasher level on.
struct BoardChargeWithPowerupUpgrade final : IUnlockLevel {
    std::int32_t Units = 0;
    std::int32_t Level = 0;

    std::int32_t UnlockLevel() const override { return Level; }
};

// Turns distance run under a power-up into an extra board.
struct BoardChargeWithPowerup {
    std::vector<std::optional<BoardChargeWithPowerupUpgrade>> Upgrades;
};

}  // namespace zarn::tubeway2::Gamedata

namespace zarn::common {

template <>
struct JsonRecord<tubeway2::Gamedata::BoardChargeWithPowerupUpgrade> {
    using U = tubeway2::Gamedata::BoardChargeWithPowerupUpgrade;
    static constexpr auto Fields = std::tuple{JsonEcho("UnlockLevel", &U::Level),
                                              JsonMember("unitsRequired", &U::Units), JsonMember("level", &U::Level)};
};

template <>
struct JsonRecord<tubeway2::Gamedata::BoardChargeWithPowerup> {
    static constexpr auto Fields =
        std::tuple{JsonMember("upgrades", &tubeway2::Gamedata::BoardChargeWithPowerup::Upgrades)};
};

}  // namespace zarn::common
