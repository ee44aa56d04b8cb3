/*
 * Checks WeightedCycle, which lets an element be used once until the others have had their turn.
 * RandomElement picks by walking the weights of the available elements and does not mark its
 * choice; MarkUsed does that as a separate step. Scripted numbers make the choices exact.
 */
#include "level/model/weighted/weighted_cycle.hpp"

#include <gtest/gtest.h>

#include <memory>

#include "support/counting_randomizer.hpp"
#include "weighted_test_support.hpp"

namespace zarn::tubeway2::testing {
namespace {

// The weights count as 1, 1 and 5, so the running sums are 1, 2 and 7. A number equal to a sum
// still belongs to that element: 2 gives 'b' and 2.01 gives 'c'.
TEST(WeightedCycle, WeightsOfZeroOrBelowCountAsOne) {
    const WeightedCycle<char> cycle(Letters({0.0f, -2.0f, 5.0f}));
    EXPECT_FLOAT_EQ(cycle.AvailableWeight(), 7.0f);
    EXPECT_EQ(cycle.RandomElement(1.0f), 'a');
    EXPECT_EQ(cycle.RandomElement(2.0f), 'b');
    EXPECT_EQ(cycle.RandomElement(2.01f), 'c');
    EXPECT_EQ(cycle.RandomElement(99.0f), 'c') << "the number is clamped to the available weight";
    EXPECT_EQ(cycle.RandomElement(-1.0f), 'a');
}

TEST(WeightedCycle, ADrawSpansTheAvailableWeightOnly) {
    WeightedCycle<char> cycle(Letters({1.0f, 2.0f, 3.0f}));
    ASSERT_TRUE(cycle.MarkUsed('b'));
    // With 'b' out, the sums are 1 for 'a' and 4 for 'c', so 1.5 lands on 'c'. If 'b' still
    // counted, 1.5 would land on it.
    zarn::testing::CountingRandomizer random(std::deque<float>{1.5f});
    EXPECT_EQ(cycle.RandomElement(random), 'c') << "'b' is skipped";
    EXPECT_FLOAT_EQ(cycle.AvailableWeight(), 4.0f);
}

TEST(WeightedCycle, ACompletedCycleStartsAgainWithItsLastElementHeldOutUntilTheNextMark) {
    WeightedCycle<char> cycle(Letters({1.0f, 1.0f, 1.0f}));
    EXPECT_TRUE(cycle.MarkUsed('a'));
    EXPECT_TRUE(cycle.MarkUsed('c'));
    EXPECT_FALSE(cycle.MarkUsed('c')) << "already used";
    EXPECT_TRUE(cycle.MarkUsed('b'));
    EXPECT_EQ(cycle.AvailableCount(), 2) << "complete: all back but 'b'";
    EXPECT_EQ(cycle.RandomElement(1.5f), 'c');
    // The held 'b' comes back first, which makes three available, and is then marked itself, which
    // leaves two.
    EXPECT_TRUE(cycle.MarkUsed('b')) << "a mark first releases the held element";
    EXPECT_EQ(cycle.AvailableCount(), 2);
}

TEST(WeightedCycle, MarkingAnElementNotInTheCycleReleasesTheHeldOneAndFails) {
    WeightedCycle<char> cycle(Letters({1.0f, 1.0f}));
    cycle.MarkUsed('a');
    cycle.MarkUsed('b');
    ASSERT_EQ(cycle.AvailableCount(), 1);
    // The held 'b' is released before 'z' is looked up, so the count rises from 1 to 2 although
    // the call fails.
    EXPECT_FALSE(cycle.MarkUsed('z'));
    EXPECT_EQ(cycle.AvailableCount(), 2);
}

TEST(WeightedCycle, TinyCyclesIgnoreMarksAndResetForgetsThem) {
    WeightedCycle<char> one(Letters({1.0f}));
    EXPECT_FALSE(one.MarkUsed('a'));
    EXPECT_EQ(one.RandomElement(0.5f), 'a') << "one element is returned even when used";
    const WeightedCycle<char> none;
    EXPECT_EQ(none.RandomElement(0.5f), '\0');

    WeightedCycle<char> cycle(Letters({1.0f, 1.0f}));
    cycle.MarkUsed('a');
    cycle.Reset();
    EXPECT_EQ(cycle.AvailableCount(), 2);
    EXPECT_EQ(cycle.RandomElement(0.5f), 'a');
}

}  // namespace
}  // namespace zarn::tubeway2::testing
