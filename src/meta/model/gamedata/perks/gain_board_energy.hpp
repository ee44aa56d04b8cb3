/*
 * Describes a perk that adds board energy at intervals, as a list of upgrades that start at given
 * dasher levels, and binds it to JSON.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <tuple>
#include <vector>

#include "core/json/json_record.hpp"
#include "meta/model/gamedata/i_unlock_level.hpp"

namespace zarn::tubeway2::Gamedata {

// The energy added every interval (seconds), from a dasher level on.
struct GainBoardEnergyUpgrade final : IUnlockLevel {
    std::int32_t Level = 0;
    std::int32_t EnergyOverTime = 0;
    // Zero unless set, so code that divides by it has to check first.
    float Interval = 0.0f;

    std::int32_t UnlockLevel() const override { return Level; }
};

// Adds board energy on a timer.
struct GainBoardEnergy {
    // Entries can be empty here too; reading through an empty optional is undefined behaviour.
    std::vector<std::optional<GainBoardEnergyUpgrade>> Upgrades;
};

}  // namespace zarn::tubeway2::Gamedata

namespace zarn::common {

template <>
struct JsonRecord<tubeway2::Gamedata::GainBoardEnergyUpgrade> {
    using U = tubeway2::Gamedata::GainBoardEnergyUpgrade;
    // An entry with "level" 4, "energyOverTime" 2 and "interval" 1.5 adds 2 energy every 1.5
    // seconds from level 4 on.
    static constexpr auto Fields =
        std::tuple{JsonEcho("UnlockLevel", &U::Level), JsonMember("level", &U::Level),
                   JsonMember("energyOverTime", &U::EnergyOverTime), JsonMember("interval", &U::Interval)};
};

template <>
struct JsonRecord<tubeway2::Gamedata::GainBoardEnergy> {
    static constexpr auto Fields = std::tuple{JsonMember("upgrades", &tubeway2::Gamedata::GainBoardEnergy::Upgrades)};
};

}  // namespace zarn::common
