/*
 * Checks a node that spawns its content only when a random draw is below its probability. A twin
 * randomizer with the same seed predicts each outcome.
 */
#include "level/content/probability_data.hpp"

#include <gtest/gtest.h>

#include "content_tree_fixture.hpp"

namespace zarn::tubeway2::testing {
namespace {

using ProbabilityDataTest = ContentTreeTest;

TEST_F(ProbabilityDataTest, SpawnsWhenADrawFallsBelowItsProbabilityOneDrawPerSpawn) {
    auto twin = FreshRandomizer(kSeed);
    auto& node = Node<ProbabilityData>("Maybe");
    Probe("A", node.owner());
    node._probablity = 0.5f;
    int spawned = 0;
    for (int i = 0; i < 20; ++i) {
        log.clear();
        Spawn(node);
        // The twin has to draw once in every round. A node that drew twice, or not at all, would
        // fall out of step with it.
        const bool expected = twin->Range(0.0f, 1.0f) < 0.5f;
        EXPECT_EQ(!log.empty(), expected) << "spawn " << i;
        spawned += expected ? 1 : 0;
    }
    // Both outcomes must occur, otherwise the loop would prove only one branch.
    EXPECT_GT(spawned, 0);
    EXPECT_LT(spawned, 20);
}

TEST_F(ProbabilityDataTest, ProbabilityZeroNeverSpawnsAndKeepsThePreviousActiveState) {
    auto& node = Node<ProbabilityData>("Never");
    Probe("A", node.owner());
    node._probablity = 0.0f;
    for (const bool active : {true, false}) {
        node.owner().set_active(active);
        for (int i = 0; i < 10; ++i) Spawn(node);
        EXPECT_EQ(node.owner().active_self(), active);
    }
    EXPECT_TRUE(log.empty());
}

}  // namespace
}  // namespace zarn::tubeway2::testing
