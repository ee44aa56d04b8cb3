/*
 * Checks WeightedLoopedList, which draws one number between zero and the total weight and returns
 * the first element whose running sum reaches it. The tests fix the draws through a scripted
 * randomizer and count them, since the number of draws is part of what the list promises. They
 * also cover the short lists, and Add and Clear, which have to keep the total right.
 */
#include "level/model/weighted/weighted_looped_list.hpp"

#include <gtest/gtest.h>

#include <memory>

#include "support/counting_randomizer.hpp"
#include "weighted_test_support.hpp"

namespace zarn::tubeway2::testing {
namespace {

using zarn::testing::CountingRandomizer;

TEST(WeightedLoopedList, ADrawPicksTheFirstElementWhoseRunningWeightReachesIt) {
    struct Case {
        float r;
        char expected;
    };
    // Weights 1 and 3: [0, 1] is the first element, (1, 4] the second; float error past the
    // total falls back to the first.
    const Case cases[] = {{0.0f, 'a'}, {0.5f, 'a'}, {1.0f, 'a'}, {1.0001f, 'b'}, {4.0f, 'b'}, {4.5f, 'a'}};
    for (const Case& c : cases) {
        // A new randomizer for each case holds the one scripted number, so the count of draws
        // starts at zero.
        auto random = std::make_shared<CountingRandomizer>(std::deque<float>{c.r});
        WeightedLoopedList<char> list(Letters({1.0f, 3.0f}), random);
        EXPECT_EQ(list.Next(), c.expected) << "draw " << c.r;
        EXPECT_EQ(random->Draws, 1);
    }
}

TEST(WeightedLoopedList, ListsOfNoneOrOneElementDoNotDraw) {
    auto random = std::make_shared<CountingRandomizer>();
    WeightedLoopedList<char> empty(random, 4);
    EXPECT_EQ(empty.Next(), '\0') << "the default value";
    WeightedLoopedList<char> one(Letters({5.0f}), random);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(one.Next(), 'a');
    EXPECT_EQ(random->Draws, 0) << "a draw would shift every later draw of the track";
}

// The running sums are 0 and 1. A draw of 0 is reached by the first sum already, while 0.5 passes
// it and takes 'b'.
TEST(WeightedLoopedList, AZeroWeightIsChosenOnlyWhenTheDrawIsAlreadySpent) {
    auto random = std::make_shared<CountingRandomizer>(std::deque<float>{0.0f, 0.5f});
    WeightedLoopedList<char> list(Letters({0.0f, 1.0f}), random);
    EXPECT_EQ(list.Next(), 'a') << "r = 0 takes the first element whatever its weight";
    EXPECT_EQ(list.Next(), 'b');
}

TEST(WeightedLoopedList, AddAndClearKeepTheTotalTheDrawsSpan) {
    // Records the upper bound it is asked for, which shows the total weight that the list keeps
    // inside.
    struct SpanProbe final : common::IRandomizer {
        float Range(float min, float max) override {
            Max = max;
            return min;
        }
        std::int32_t Range(std::int32_t min, std::int32_t) override { return min; }
        float Max = -1.0f;
    };
    auto probe = std::make_shared<SpanProbe>();
    WeightedLoopedList<char> list(probe, 2);
    for (const auto& e : Letters({1.0f, 2.5f})) list.Add(e);
    EXPECT_EQ(list.Count(), 2);
    list.Next();
    EXPECT_FLOAT_EQ(probe->Max, 3.5f);
    list.Clear();
    EXPECT_EQ(list.Count(), 0);
    EXPECT_EQ(list.Next(), '\0');
    // Two elements are added because a list of one would not draw. Their weights give 2 + 1 = 3;
    // with the old 3.5 left in, the bound would be 6.5.
    list.Add(Letters({2.0f})[0]);
    list.Add(Letters({0.0f, 1.0f})[1]);
    list.Next();
    EXPECT_FLOAT_EQ(probe->Max, 3.0f) << "Clear must forget the old total";
}

TEST(WeightedLoopedList, RefusesAMissingRandomizerOrElement) {
    // The missing randomizer is refused at construction and not at the first draw.
    EXPECT_THROW(WeightedLoopedList<char>(nullptr, 1), plat::ArgumentNullException);
    WeightedLoopedList<char> list(std::make_shared<CountingRandomizer>(), 1);
    EXPECT_THROW(list.Add(nullptr), plat::ArgumentNullException);
}

}  // namespace
}  // namespace zarn::tubeway2::testing
