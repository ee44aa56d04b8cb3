#pragma once

#include <cstdint>
#include <optional>
#include <tuple>
#include <vector>

#include "core/json/json_record.hpp"
#include "meta/model/gamedata/i_unlock_level.hpp"

namespace zarn::tubeway2::Gamedata {

// How much longer the magnet lasts, from a dasher level on.
struct PerkMagnetOnBoardUpgrade final : IUnlockLevel {
    float DurationIncrease = 0.0f;
    std::int32_t Level = 0;

    std::int32_t UnlockLevel() const override { return Level; }
};

// Switches the magnet on when a board is activated; longer with later upgrades.
struct PerkMagnetOnBoard {
    std::vector<std::optional<PerkMagnetOnBoardUpgrade>> Upgrades;
};

}  // namespace zarn::tubeway2::Gamedata

namespace zarn::common {

template <>
struct JsonRecord<tubeway2::Gamedata::PerkMagnetOnBoardUpgrade> {
    using U = tubeway2::Gamedata::PerkMagnetOnBoardUpgrade;
    static constexpr auto Fields =
        std::tuple{JsonEcho("UnlockLevel", &U::Level), JsonMember("durationIncrease", &U::DurationIncrease),
                   JsonMember("level", &U::Level)};
};

template <>
struct JsonRecord<tubeway2::Gamedata::PerkMagnetOnBoard> {
    static constexpr auto Fields = std::tuple{JsonMember("upgrades", &tubeway2::Gamedata::PerkMagnetOnBoard::Upgrades)};
};

}  // namespace zarn::common
