/*
 * Runs TimeSyncSystem alone in a group and compares the shared time with the clock of the harness
 * engine. The order of steps matters: the time scale is set first, then the harness advances, and
 * only then does the group run and copy the values.
 */
#include "bootstrap/framework/time_sync_system.hpp"

#include <gtest/gtest.h>

#include <memory>

#include "game_loop_support.hpp"

namespace zarn::tubeway2::testing {
namespace {

using TimeSyncSystemTest = EngineTest;

TEST_F(TimeSyncSystemTest, CopiesTheEngineClockAndLeavesTheGamesOwnFieldsAlone) {
    struct Case {
        const char* name;
        float scale;
    };
    const Case cases[] = {{"normal speed", 1.0f}, {"slow motion", 0.25f}, {"stopped", 0.0f}, {"fast", 3.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // World and shared data are new for each case, while the engine is the same one, so its
        // total time keeps growing from case to case.
        plat::ecs::World world;
        SharedData shared;
        // Neither value can come from the clock by accident: no case uses a scale of 7, so a
        // system that wrote to Scale would be noticed.
        shared.Time.Paused = true;
        shared.Time.Scale = 7.0f;
        auto groups = Groups(world, shared, {std::make_shared<TimeSyncSystem>()});
        harness.engine().set_time_scale(c.scale);
        harness.frame(0.1f);
        groups.Run->run();
        const plat::Time& clock = harness.engine().time();
        // In slow motion this is 0.1 * 0.25 = 0.025, while the unscaled delta stays at 0.1.
        EXPECT_FLOAT_EQ(shared.Time.Delta, 0.1f * c.scale);
        EXPECT_FLOAT_EQ(shared.Time.DeltaUnscaled, 0.1f);
        EXPECT_EQ(shared.Time.Total, clock.time);
        // Narrowed to float in the same way as the shared field, which is what allows an exact
        // comparison.
        EXPECT_EQ(shared.Time.TotalSinceStartup, static_cast<float>(clock.realtime_since_startup));
        EXPECT_GT(shared.Time.TotalSinceStartup, 0.0f);
        EXPECT_EQ(shared.Time.DeltaFixed, 1.0f / 120.0f) << "the fixed step never follows the clock";
        EXPECT_FLOAT_EQ(shared.Time.DeltaFixed, 0.0083333338f);
        EXPECT_TRUE(shared.Time.Paused);
        EXPECT_EQ(shared.Time.Scale, 7.0f);
    }
}

TEST_F(TimeSyncSystemTest, ScaledTimeStandsStillWhileTheEngineIsStopped) {
    plat::ecs::World world;
    SharedData shared;
    auto groups = Groups(world, shared, {std::make_shared<TimeSyncSystem>()});
    harness.frames(3);
    groups.Run->run();
    const float before = shared.Time.Total;
    const float realBefore = shared.Time.TotalSinceStartup;
    harness.engine().set_time_scale(0.0f);
    harness.frames(3);
    groups.Run->run();
    // Compared exactly, since a scale of zero adds nothing that could be rounded.
    EXPECT_EQ(shared.Time.Total, before);
    EXPECT_EQ(shared.Time.Delta, 0.0f);
    EXPECT_GT(shared.Time.TotalSinceStartup, realBefore) << "real time goes on";
}

}  // namespace
}  // namespace zarn::tubeway2::testing
