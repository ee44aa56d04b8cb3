/*
 * Checks that a lane node moves sideways to a randomly drawn lane, always measured from its
 * authored position. A twin list with the same weights and seed predicts the lanes, and the other
 * tests cover an empty lane list and the no-repeat option.
 */
#include "level/content/random_lane_data.hpp"

#include <gtest/gtest.h>

#include <memory>

#include "content_tree_fixture.hpp"
#include "level/model/weighted/weighted_entry.hpp"
#include "level/model/weighted/weighted_looped_list.hpp"

namespace zarn::tubeway2::testing {
namespace {

using RandomLaneDataTest = ContentTreeTest;

TEST_F(RandomLaneDataTest, MovesToADrawnLaneMeasuredFromWhereItWasAuthored) {
    struct Case {
        plat::Vec3 authored;
    };
    // A negative local z must not read as "not captured yet" at every spawn.
    for (const Case c : {Case{{0.0f, 0.0f, 12.0f}}, Case{{0.0f, 1.0f, -6.0f}}}) {
        // Both cases use id 7, so a list left from the first case would continue its sequence in
        // the second and no longer match the new twin.
        level.LevelGenerationDBs.RandomLaneDB.clear();
        auto& node = Node<RandomLaneData>("Lane");
        node._lanes = {-1, 0, 1};
        node._id = 7;
        node.transform().set_local_position(c.authored);
        std::vector<std::shared_ptr<const IWeightedRandom<std::int32_t>>> lanes;
        for (std::int32_t lane : node._lanes)
            lanes.push_back(std::make_shared<WeightedEntry<std::int32_t>>(1.0f, lane));
        WeightedLoopedList<std::int32_t> twin(lanes, FreshRandomizer(kSeed));
        level.Randomizer = FreshRandomizer(kSeed);

        for (int i = 0; i < 12; ++i) {
            Spawn(node);
            // Lanes are 3 units apart. Drawing lane 1 twice in a row gives x 3 both times, not 6,
            // because each shift starts from the authored place.
            const float x = 3.0f * static_cast<float>(twin.Next());
            EXPECT_EQ(node.transform().local_position(), c.authored + plat::Vec3(x, 0.0f, 0.0f)) << "spawn " << i;
        }
    }
}

TEST_F(RandomLaneDataTest, NoLanesEndsTheWalkWithAnError) {
    auto& node = Node<RandomLaneData>("Lane");
    EXPECT_THROW(Spawn(node), plat::InvalidOperationException);
}

TEST_F(RandomLaneDataTest, ANoRepeatLaneListNeverGivesOneLaneTwiceInARow) {
    auto& node = Node<RandomLaneData>("Lane");
    node._lanes = {-1, 1};
    node._noRepeat = true;
    // No lane lies at 99, so the first comparison passes. After that, two lanes without repeats
    // must alternate between -3 and 3.
    float previous = 99.0f;
    for (int i = 0; i < 6; ++i) {
        Spawn(node);
        EXPECT_NE(node.transform().local_position().x, previous);
        previous = node.transform().local_position().x;
    }
}

}  // namespace
}  // namespace zarn::tubeway2::testing
