/*
 * Describes the upgrade steps of a coin-to-charge perk as plain data and binds them to JSON keys.
 * An upgrade reports its Level through IUnlockLevel, which the UnlockHelpers templates need to
 * pick an entry for a dasher level.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <tuple>
#include <vector>

#include "core/json/json_record.hpp"
#include "meta/model/gamedata/i_unlock_level.hpp"

namespace zarn::tubeway2::Gamedata {

// How many coins give how much charge, from a dasher level on.
struct PerkBoardChargeForCoinUpgrade final : IUnlockLevel {
    std::int32_t CoinsRequired = 0;
    std::int32_t BoardCharge = 0;
    std::int32_t Level = 0;

    std::int32_t UnlockLevel() const override { return Level; }
};

// Turns collected coins into board charge.
struct PerkBoardChargeForCoin {
    // Entries may be null; the helpers pass over those. With entries at levels 1 and 5, dasher
    // level 4 gets the one of level 1, whatever their order.
    std::vector<std::optional<PerkBoardChargeForCoinUpgrade>> Upgrades;
};

}  // namespace zarn::tubeway2::Gamedata

namespace zarn::common {

template <>
struct JsonRecord<tubeway2::Gamedata::PerkBoardChargeForCoinUpgrade> {
    using U = tubeway2::Gamedata::PerkBoardChargeForCoinUpgrade;
    // The one field Level stands behind both "UnlockLevel" and "level".
    static constexpr auto Fields =
        std::tuple{JsonEcho("UnlockLevel", &U::Level), JsonMember("coinsRequired", &U::CoinsRequired),
                   JsonMember("boardCharge", &U::BoardCharge), JsonMember("level", &U::Level)};
};

template <>
struct JsonRecord<tubeway2::Gamedata::PerkBoardChargeForCoin> {
    static constexpr auto Fields =
        std::tuple{JsonMember("upgrades", &tubeway2::Gamedata::PerkBoardChargeForCoin::Upgrades)};
};

}  // namespace zarn::common
