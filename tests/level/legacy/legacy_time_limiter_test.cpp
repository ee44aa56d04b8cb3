/*
 * Checks when the build gives up the frame: a wait is taken only if the time budget is used up and
 * the wait span is long enough. AdjustWait sets that span from the build's lead over the front,
 * and WaitTask reads the clock and decides. The clock advances by a fixed step at each read, so
 * the elapsed time depends on the number of reads and not on the speed of the machine.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "generator_fixture.hpp"

namespace zarn::runner::testing {
namespace {

using plat::Vec3;

class LegacyTimeLimiter : public GeneratorTest {};

// The wait is the lead divided by 1000, times 150 ms, with the fraction cut off: 1180 against 880
// leads by 300 and gives 45. A build position of 999 gives 0 despite its lead, and so does a build
// behind the front.
TEST_F(LegacyTimeLimiter, AdjustWaitGrowsWithHowFarTheBuildRunsAheadOfTheFront) {
    Init();
    struct Case {
        float build, front;
        std::int32_t wait;
        bool taken;
    };
    const Case cases[] = {
        {999.0f, 0.0f, 0, false},                                      // still the initial build
        {1180.0f, 1000.0f, 27, false},                                 // 180 / 1000 of 150 ms: not over 33
        {1180.0f, 880.0f, 45, true},   {2000.0f, 1000.0f, 150, true},  // a whole build distance ahead
        {1500.0f, 1600.0f, 0, false},                                  // behind the front
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.build) + " against " + std::to_string(c.front));
        // A step of 0.01 s is 10 ms, five times the budget of 2, so the length of the span alone
        // decides whether the wait is taken.
        AdvancingClock clock{0.0, 0.01};
        TimeLimiter limiter(2, clock.Read());
        generator->BuildPosition = Vec3(0, 0, c.build);
        limiter.AdjustWait(*generator, c.front);
        EXPECT_EQ(limiter.WaitTimeSpan, c.wait);
        // Every read moves the clock past the budget.
        plat::async::Task<> wait = limiter.WaitTask();
        EXPECT_EQ(!wait.is_done(), c.taken);
        // Runs a taken wait to its end while the limiter and clock of this pass still exist.
        ASSERT_TRUE(harness.complete(wait, 20));
    }
}

TEST_F(LegacyTimeLimiter, ASpawnYieldsOnlyWhenTheBudgetIsUsedUpAndTheWaitIsLong) {
    // A chunk of eight leaves: nine waits, each reading the clock.
    LevelChunk_Old& chunk = Chunk("A", Vec3(0, 0, 10), [](plat::SceneObject& root) {
        for (int i = 0; i < 8; ++i) {
            auto& leaf = root.create_child("Leaf" + std::to_string(i)).add_component<RecordComponent>();
            // A leaf has to be listed in the chunk's child components as well as being a child
            // object; that list is what the chunk spawns.
            root.get_component<LevelChunk_Old>()->_childComponents.emplace_back(&leaf);
        }
    });
    struct Case {
        const char* name;
        double step;
        std::int32_t wait;
        bool yields;
    };
    // Nine reads of 0.1 ms use 0.9 ms, inside the budget of 2; nine of 1 ms go past it. The spans
    // 33 and 34 lie on either side of the limit, which must be exceeded and not just reached.
    const Case cases[] = {
        {"budget left throughout", 0.0001, 100, false},
        {"budget used up, a short wait", 0.001, 33, false},
        {"budget used up, a long wait", 0.001, 34, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AdvancingClock clock{0.0, c.step};
        TimeLimiter limiter(2, clock.Read());
        limiter.WaitTimeSpan = c.wait;
        plat::async::Task<> spawn = chunk.Spawn(data, &theme, Vec3(0), *random, limiter);
        EXPECT_EQ(!spawn.is_done(), c.yields);
        ASSERT_TRUE(harness.complete(spawn, 60));
        EXPECT_TRUE(spawn.is_succeeded());
    }
}

TEST_F(LegacyTimeLimiter, ACancellationEndsAWaitQuietlyAndLeavesLastTime) {
    AdvancingClock clock{0.0, 0.01};
    TimeLimiter limiter(2, clock.Read());
    limiter.WaitTimeSpan = 100;
    const float last = limiter.LastTime;
    plat::async::Task<> wait = limiter.WaitTask();
    ASSERT_FALSE(wait.is_done());
    // Replacing the source cancels the old one, so the pending wait ends at once, without a frame.
    limiter.ReplaceTokenSource();
    ASSERT_TRUE(wait.is_done());
    EXPECT_TRUE(wait.is_succeeded()) << "swallowed";
    EXPECT_EQ(limiter.LastTime, last);

    // Taken after the replacement, so this is the fresh source. Cancelling it without replacing it
    // leaves the limiter refusing: a new wait ends as canceled and carries an exception, whereas
    // the wait already under way ended as succeeded.
    plat::async::CancellationSource& source = limiter.TokenSource;
    source.cancel();
    plat::async::Task<> refused = limiter.WaitTask();
    EXPECT_TRUE(refused.is_canceled()) << "a cancelled source refuses the next wait";
    EXPECT_NE(refused.exception(), nullptr);
}

}  // namespace
}  // namespace zarn::runner::testing
