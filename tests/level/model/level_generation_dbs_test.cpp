/*
 * Puts an entry into the tables of a LevelGenerationDBs, clears them and checks which are emptied
 * and which one is kept.
 */
#include "level/model/level_generation_dbs.hpp"

#include <gtest/gtest.h>

#include <memory>

#include "level/model/sections/base_section.hpp"
#include "level/support/draw_count.hpp"

namespace zarn::tubeway2::testing {
namespace {

TEST(LevelGenerationDBs, ClearStartsEveryRunTableAgainButKeepsThePickupList) {
    auto randomizer = FreshRandomizer(1);
    LevelGenerationDBs dbs;
    dbs.SelectorDB[1] = std::make_unique<WeightedLoopedList<std::int32_t>>(randomizer, 4);
    dbs.RandomLaneDB[2] = std::make_unique<WeightedLoopedList<std::int32_t>>(randomizer, 4);
    // An empty handle will do as the key, since the test looks only at whether the entry is still
    // there.
    dbs.SectionSpawnCountDB[plat::Handle<BaseSection>()] = 3;
    dbs.PickupSpawnedDistanceDB[common::DataTag(7)] = 120.0f;
    dbs.SpawnedCounts[common::DataTag(7)] = 2;
    // Pickups is a single owned list and not a table, so keeping it shows as a pointer that is
    // still set.
    dbs.Pickups = std::make_unique<WeightedLoopedList<common::DataTag>>(randomizer, 4);

    dbs.Clear();

    EXPECT_TRUE(dbs.SelectorDB.empty());
    EXPECT_TRUE(dbs.RandomLaneDB.empty());
    EXPECT_TRUE(dbs.SectionSpawnCountDB.empty());
    EXPECT_TRUE(dbs.PickupSpawnedDistanceDB.empty());
    EXPECT_TRUE(dbs.SpawnedCounts.empty());
    EXPECT_NE(dbs.Pickups, nullptr) << "the pickup list outlives a cleanup";
}

}  // namespace
}  // namespace zarn::tubeway2::testing
