/*
 * Describes a perk as a list of upgrades, where an entry gives an increase and the dasher level it
 * starts from, and binds both types to JSON.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <tuple>
#include <vector>

#include "core/json/json_record.hpp"
#include "meta/model/gamedata/i_unlock_level.hpp"

namespace zarn::tubeway2::Gamedata {

// The added multiplier, from a dasher level on.
struct BoardMultiplierIncreaseUpgrade final : IUnlockLevel {
    float Increase = 0.0f;
    std::int32_t Level = 0;

    // Returns the same field that JSON fills, so the interface and the data cannot disagree.
    std::int32_t UnlockLevel() const override { return Level; }
};

// Raises the score multiplier of board rides.
struct BoardMultiplierIncrease {
    // An entry may be empty, so test it before reading its fields.
    std::vector<std::optional<BoardMultiplierIncreaseUpgrade>> Upgrades;
};

}  // namespace zarn::tubeway2::Gamedata

namespace zarn::common {

template <>
struct JsonRecord<tubeway2::Gamedata::BoardMultiplierIncreaseUpgrade> {
    using U = tubeway2::Gamedata::BoardMultiplierIncreaseUpgrade;
    // Level is bound to two keys, as an echo and as an ordinary member. An entry with "increase"
    // 0.5 and "level" 3 adds 0.5 from level 3 on.
    static constexpr auto Fields = std::tuple{JsonEcho("UnlockLevel", &U::Level), JsonMember("increase", &U::Increase),
                                              JsonMember("level", &U::Level)};
};

template <>
struct JsonRecord<tubeway2::Gamedata::BoardMultiplierIncrease> {
    static constexpr auto Fields =
        std::tuple{JsonMember("upgrades", &tubeway2::Gamedata::BoardMultiplierIncrease::Upgrades)};
};

}  // namespace zarn::common
