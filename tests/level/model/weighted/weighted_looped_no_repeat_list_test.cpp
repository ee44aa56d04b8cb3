/*
 * Checks WeightedLoopedNoRepeatList, which returns its elements once per loop and holds the last
 * one of a loop out of the first choice of the next. A draw is made only where there is something
 * to choose, so the tests count draws as well as results. Scripted numbers give exact orders, and
 * real seeds show that the rules hold for other draws too.
 */
#include "level/model/weighted/weighted_looped_no_repeat_list.hpp"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "level/support/draw_count.hpp"
#include "support/counting_randomizer.hpp"
#include "weighted_test_support.hpp"

namespace zarn::tubeway2::testing {
namespace {

using zarn::testing::CountingRandomizer;

TEST(WeightedLoopedNoRepeatList, ThreeElementsGiveEachTwiceInSixCallsNeverTwiceInARowWithFourDraws) {
    for (std::int32_t seed : {1, 7, 42, 1337}) {
        // The counter wraps a seeded randomizer, so the numbers are real ones and are only counted
        // on the way.
        auto counting = std::make_shared<CountingRandomizer>(FreshRandomizer(seed));
        WeightedLoopedNoRepeatList<char> list(Letters({1.0f, 2.0f, 3.0f}), counting);
        std::map<char, int> seen;
        std::string order;
        // Six calls are two loops of three. In both loops the first two calls draw and the third
        // finds one element left, which makes 2 + 2 = 4 draws.
        for (int i = 0; i < 6; ++i) {
            const char c = list.Next();
            if (!order.empty()) {
                EXPECT_NE(order.back(), c) << "seed " << seed << " repeated in " << order << c;
            }
            order += c;
            ++seen[c];
        }
        EXPECT_EQ(seen, (std::map<char, int>{{'a', 2}, {'b', 2}, {'c', 2}})) << "seed " << seed << ": " << order;
        EXPECT_EQ(counting->Draws, 4) << "the last element of each loop comes without a draw";
    }
}

TEST(WeightedLoopedNoRepeatList, TheWalkSkipsWhatThisLoopReturnedAndHoldsOutTheLastOfTheLoopBefore) {
    // Weights 1, 1, 1. Loop one: 0.5 takes 'a'; with 'a' out, 0.5 takes 'b'; 'c' comes without a
    // draw. Loop two: 'c' is held out, so 1.5 reaches 'b' past 'a'; then 'c' is back and 1.5
    // reaches it past 'a'; 'a' comes last without a draw.
    auto random = std::make_shared<CountingRandomizer>(std::deque<float>{0.5f, 0.5f, 1.5f, 1.5f});
    WeightedLoopedNoRepeatList<char> list(Letters({1.0f, 1.0f, 1.0f}), random);
    std::string order;
    for (int i = 0; i < 6; ++i) order += list.Next();
    EXPECT_EQ(order, "abcbca");
    EXPECT_EQ(random->Draws, 4);
}

TEST(WeightedLoopedNoRepeatList, OneElementComesEveryTimeDrawingOnEverySecondCall) {
    auto random = std::make_shared<CountingRandomizer>();
    WeightedLoopedNoRepeatList<char> list(Letters({2.0f}), random);
    for (int call = 1; call <= 6; ++call) {
        EXPECT_EQ(list.Next(), 'a');
        // The integer division gives 0, 1, 1, 2, 2, 3 draws after calls 1 to 6. A change in this
        // pattern would shift later numbers for whoever shares the randomizer.
        EXPECT_EQ(random->Draws, call / 2) << "after call " << call;
    }
}

TEST(WeightedLoopedNoRepeatList, TwoElementsAlternateAfterTheFirstDraw) {
    // The one number, 1.5, passes the sum 1 of 'a' and takes 'b'. After that a single element is
    // free at each call: the other is either used in this loop or held out from the last one.
    auto random = std::make_shared<CountingRandomizer>(std::deque<float>{1.5f});
    WeightedLoopedNoRepeatList<char> list(Letters({1.0f, 1.0f}), random);
    EXPECT_EQ(list.Next(), 'b');
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(list.Next(), 'a');
        EXPECT_EQ(list.Next(), 'b');
    }
    EXPECT_EQ(random->Draws, 1);
}

TEST(WeightedLoopedNoRepeatList, EnumeratesOnlyWhatIsLeftInTheLoop) {
    auto random = std::make_shared<CountingRandomizer>(std::deque<float>{0.5f});
    WeightedLoopedNoRepeatList<char> list(Letters({1.0f, 1.0f, 1.0f}), random);
    list.Next();
    const auto left = list.GetEnumerable();
    ASSERT_EQ(left.size(), 2u);
    // The second value is the position in the whole list, counted from 0. With 'a' at 0 taken, 'b'
    // and 'c' keep 1 and 2 and are not numbered anew.
    EXPECT_EQ(left[0].second, 1);
    EXPECT_EQ(left[1].second, 2);
    EXPECT_EQ(list.Count(), 3) << "Count is every element";
}

TEST(WeightedLoopedNoRepeatList, AddingThroughTheBaseKeepsTheLoopState) {
    auto random = std::make_shared<CountingRandomizer>(std::deque<float>{0.5f, 0.5f});
    WeightedLoopedNoRepeatList<char> list(Letters({1.0f}), random);
    // Add and Clear are called through the base type and must still update which elements are left
    // in the loop, or the new 'b' would not come up.
    WeightedLoopedList<char>& base = list;
    base.Add(Letters({0.0f, 1.0f})[1]);
    EXPECT_EQ(base.GetEnumerable().size(), 2u) << "the added element is available";
    // The sums are 1 and 2, so 0.5 takes 'a', and 'b' follows as the last one of the loop.
    EXPECT_EQ(list.Next(), 'a');
    EXPECT_EQ(list.Next(), 'b');
    base.Clear();
    EXPECT_EQ(list.Next(), '\0');
}

}  // namespace
}  // namespace zarn::tubeway2::testing
