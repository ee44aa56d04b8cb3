/*
 * Gathers the separate perk records into one optional-per-perk structure and maps each to its JSON
 * key. It holds data only: picking the upgrade for a dasher level is left to code that takes a
 * perk's upgrade list, such as UnlockHelpers.
 */
#pragma once

#include <optional>
#include <tuple>

#include "core/json/json_record.hpp"
#include "meta/model/gamedata/perks/board_charge_with_powerup.hpp"
#include "meta/model/gamedata/perks/board_multiplier_increase.hpp"
#include "meta/model/gamedata/perks/gain_board_energy.hpp"
#include "meta/model/gamedata/perks/level_only_perks.hpp"
#include "meta/model/gamedata/perks/perk_board_charge_for_coin.hpp"
#include "meta/model/gamedata/perks/perk_magnet_on_board.hpp"
#include "meta/model/gamedata/perks/random_power_up.hpp"

namespace zarn::tubeway2::Gamedata {

// The tuning of the nine perks (the object "perks"); a perk missing from it is absent.
struct PerksCollection {
    // An empty optional means the perk has no tuning at all, which differs from a perk that is
    // present with an empty upgrade list. Test the optional before reading through it.
    std::optional<PerkMagnetOnBoard> MagnetOnBoard;
    std::optional<PerkBoardChargeForCoin> BoardChargeForCoin;
    // From here on member and type share a name, so the type is written with its namespace; the
    // bare name would mean two things inside this struct.
    std::optional<Gamedata::StartWithBoard> StartWithBoard;
    std::optional<Gamedata::BoardChargeWithPowerup> BoardChargeWithPowerup;
    std::optional<Gamedata::PowerUpDurationDoubler> PowerUpDurationDoubler;
    std::optional<Gamedata::RandomPowerUp> RandomPowerUp;
    std::optional<Gamedata::SecretStarDoubler> SecretStarDoubler;
    std::optional<Gamedata::BoardMultiplierIncrease> BoardMultiplierIncrease;
    std::optional<Gamedata::GainBoardEnergy> GainBoardEnergy;
};

}  // namespace zarn::tubeway2::Gamedata

namespace zarn::common {

template <>
struct JsonRecord<tubeway2::Gamedata::PerksCollection> {
    using P = tubeway2::Gamedata::PerksCollection;
    // The keys are spelled out by hand, so renaming a member does not change its key, and a new
    // perk needs a line here as well as a member.
    static constexpr auto Fields = std::tuple{JsonMember("magnetOnBoard", &P::MagnetOnBoard),
                                              JsonMember("boardChargeForCoin", &P::BoardChargeForCoin),
                                              JsonMember("startWithBoard", &P::StartWithBoard),
                                              JsonMember("boardChargeWithPowerup", &P::BoardChargeWithPowerup),
                                              JsonMember("powerUpDurationDoubler", &P::PowerUpDurationDoubler),
                                              JsonMember("randomPowerUp", &P::RandomPowerUp),
                                              JsonMember("secretStarDoubler", &P::SecretStarDoubler),
                                              JsonMember("boardMultiplierIncrease", &P::BoardMultiplierIncrease),
                                              JsonMember("gainBoardEnergy", &P::GainBoardEnergy)};
};

}  // namespace zarn::common
