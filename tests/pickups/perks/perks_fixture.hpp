/*
 * Builds the perk tuning, the dasher and the profile that the perk tests share, so that each test
 * states just its perks and level. TestPerks parses the tuning, OneDasher wraps a perk list in a
 * collection, and RunDasherAt points the profile at a dasher. The last two meet through kDasher:
 * the systems are given a collection and a profile separately, and the tags must agree for the
 * perk list to be the running dasher's. PerksHarnessOptions is needed where overviews are loaded
 * from catalog documents.
 */
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "bootstrap/model/shared_data.hpp"
#include "core/register_types.hpp"
#include "core/tags/data_tags.hpp"
#include "meta/model/gamedata/dasher.hpp"
#include "meta/model/gamedata/gamedata_json.hpp"
#include "meta/model/gamedata/perks_collection.hpp"
#include "pickups/model/register_types.hpp"
#include "platform/testing/engine_harness.hpp"

namespace zarn::tubeway2::testing {

using Ids = common::DataTags::Perks;

// Perk tuning with three entries on most perks, so that the level picks a different one.
inline constexpr std::string_view kPerksJson = R"({
  "magnetOnBoard": {"upgrades": [{"durationIncrease": 1.5, "level": 1}, {"durationIncrease": 2.5, "level": 3},
                                 {"durationIncrease": 4, "level": 5}]},
  "boardChargeForCoin": {"upgrades": [{"coinsRequired": 60, "boardCharge": 5, "level": 1},
                                      {"coinsRequired": 50, "boardCharge": 10, "level": 3},
                                      {"coinsRequired": 40, "boardCharge": 8, "level": 5}]},
  "startWithBoard": {"level": 2},
  "boardChargeWithPowerup": {"upgrades": [{"unitsRequired": 400, "level": 1}, {"unitsRequired": 300, "level": 3}]},
  "powerUpDurationDoubler": {"level": 4},
  "randomPowerUp": {"upgrades": [{"distance": 900, "level": 1}, {"distance": 500, "level": 3}],
                    "powerUps": [{"dataTag": 1076878065, "weight": 3}, {"dataTag": -133928202, "weight": 2}]},
  "secretStarDoubler": {"level": 3},
  "boardMultiplierIncrease": {"upgrades": [{"increase": 0.5, "level": 2}, {"increase": 1, "level": 3}]},
  "gainBoardEnergy": {"upgrades": [{"level": 1, "energyOverTime": 2, "interval": 2.5},
                                   {"level": 3, "energyOverTime": 10, "interval": 5}]}
})";

// Parses anew on each call, so a test may take a record out of its copy without touching another
// test's tuning.
inline Gamedata::PerksCollection TestPerks() {
    return Gamedata::GamedataJson::Deserialize<Gamedata::PerksCollection>(kPerksJson);
}

inline constexpr std::int32_t kDasher = common::DataTags::Character::Dasher04;

// An empty list gives a dasher without perks, which suits tests that only forward triggers.
inline Gamedata::DasherCollection OneDasher(std::vector<std::int32_t> perks) {
    Gamedata::DasherCollection dashers;
    Gamedata::Dasher& dasher = dashers.Dashers.emplace_back();
    dasher.DataTag = kDasher;
    dasher.Perks = std::move(perks);
    return dashers;
}

// A harness that loads perk overviews and their references.
inline plat::testing::HarnessOptions PerksHarnessOptions() {
    // Both registrations go in through one callback, which runs when the harness hands over its
    // registry.
    plat::testing::HarnessOptions options;
    options.register_types = [](plat::TypeRegistry& registry) {
        common::register_types(registry);
        pickups_model::register_types(registry);
    };
    return options;
}

// The profile runs the dasher at the level.
inline void RunDasherAt(SharedData& shared, std::int32_t level, std::int32_t dasher = kDasher) {
    // The level is stored for the same dasher that is made current; a collection holding other
    // dashers needs its tag passed as the third argument.
    shared.Profile->SetCharacter(dasher);
    shared.Profile->SetDasherLevel(dasher, level);
}

}  // namespace zarn::tubeway2::testing
