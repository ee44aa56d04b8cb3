/*
 * Checks what the run-data systems leave in the shared RunData after start-up and after single
 * frames. The fixture seeds the profile, injects one RunDataSystem and lets tests write a
 * RunStatsComponent, which the system copies into the run on the next frame. The last test builds
 * its own group around the two counter systems, which take lifetime counts from triggered entities
 * instead of from statistics.
 */
#include "pickups/run_data/run_data_system.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>

#include "level/model/triggers/trigger_component.hpp"
#include "level/model/triggers/triggered_component.hpp"
#include "pickups/model/run_data/bounced_times_component.hpp"
#include "pickups/model/run_data/stomped_component.hpp"
#include "pickups/run_data/bounced_times_system.hpp"
#include "pickups/run_data/stomped_system.hpp"
#include "platform/ecs/systems.hpp"
#include "ui/model/events/revive_event.hpp"

namespace zarn::tubeway2 {
namespace {

class RunDataSystemTest : public ::testing::Test {
protected:
    RunDataSystemTest() {
        shared.Profile->SetBouncedTimes(7);
        shared.Profile->SetStompedTimes(4);
        shared.Profile->SetCurrentCharacterHighscore(900);
        group->add(std::make_shared<RunDataSystem>());
        group->inject();
    }
    RunStatsComponent& AddStats() { return world.pool<RunStatsComponent>().add(world.new_entity()); }
    // The delta must be set before the run because systems read it from shared. Clearing the bus
    // afterwards means an event pushed by a test is seen by exactly one frame.
    void Frame(float delta) {
        shared.Time.Delta = delta;
        group->run();
        shared.Events.ResetAll();
    }

    plat::ecs::World world;
    SharedData shared;
    // Members are destroyed in reverse order, so the group goes before the world and the shared
    // data it was built on. The run reference below likewise needs shared to be constructed first.
    std::unique_ptr<plat::ecs::Systems> group = std::make_unique<plat::ecs::Systems>(world, &shared);
    RunData& run = *shared.Run;
};

TEST_F(RunDataSystemTest, StartUpEmptiesTheRunAndTakesTheProfilesCounters) {
    // Each field starts away from its reset value, so the checks after init fail if init leaves
    // one untouched.
    run.Score = 50;
    run.Multiplier = 4.0f;
    run.DistanceRanUnrounded = 12.5f;
    run.AnalyticsPickedUpItems["coin"] = 3;
    run.LastMaxScore = 10;
    group->init();
    EXPECT_EQ(run.Score, 0);
    EXPECT_EQ(run.Multiplier, 1.0f);
    EXPECT_EQ(run.DistanceRanUnrounded, 0.0f);
    EXPECT_TRUE(run.AnalyticsPickedUpItems.empty());
    EXPECT_EQ(run.BouncedTimes, 7);
    EXPECT_EQ(run.StompedTimes, 4);
    EXPECT_EQ(run.LastMaxScore, 900) << "the run must compete with the character's high score";

    run.Reset();
    EXPECT_EQ(run.LastMaxScore, 900) << "a reset keeps the high score the run competes with";
}

TEST_F(RunDataSystemTest, CopiesTheStatisticsEveryFrame) {
    group->init();
    RunStatsComponent& stats = AddStats();
    stats.Score = 1234.9f;
    stats.AdditiveMultiplier = 0.5f;
    stats.Coins = 3;
    stats.Keys = 2;
    stats.CoinBags = 1;
    stats.Magnets = 4;
    stats.CoinDoublers = 5;
    stats.BoardTokens = 6;
    stats.SecretStars = 7;
    stats.Stompables = 8;
    Frame(0.1f);
    EXPECT_EQ(run.Score, 1234) << "the shown score is the floor";
    EXPECT_EQ(run.Multiplier, 1.0f) << "a factor below 1 must not show as x0.5";
    EXPECT_TRUE(run.CoinPickedUp);
    EXPECT_EQ(run.Coins, 3);
    EXPECT_EQ(run.Keys, 2);
    EXPECT_EQ(run.CoinBags, 1);
    EXPECT_EQ(run.Magnets, 4);
    EXPECT_EQ(run.CoinDoublers, 5);
    EXPECT_EQ(run.BoardTokens, 6);
    EXPECT_EQ(run.SecretStars, 7);
    EXPECT_EQ(run.Stompables, 8);

    // Coins stays at 3 from the frame before, so CoinPickedUp has to follow the change in the
    // count and not the count itself. The shown multiplier is the product of both factors, 3 * 2 =
    // 6.
    stats.AdditiveMultiplier = 3.0f;
    stats.MultiplicativeMultiplier = 2.0f;
    Frame(0.1f);
    EXPECT_FALSE(run.CoinPickedUp) << "no coin this frame: the coin animation must not replay";
    EXPECT_EQ(run.Multiplier, 6.0f);
}

TEST_F(RunDataSystemTest, TheShownScoreSaturatesAtTheIntRange) {
    group->init();
    RunStatsComponent& stats = AddStats();
    struct Case {
        float score;
        std::int32_t shown;
    };
    const float inf = std::numeric_limits<float>::infinity();
    // Converting a float outside the int32 range is undefined in C++, so the system has to clamp
    // first: 3.0e9 lies above 2147483647. NaN has no nearest integer and shows as 0. The -0.5 row
    // tells floor from truncation, which would give 0.
    const Case cases[] = {{3.0e9f, std::numeric_limits<std::int32_t>::max()},
                          {inf, std::numeric_limits<std::int32_t>::max()},
                          {-3.0e9f, std::numeric_limits<std::int32_t>::min()},
                          {std::nanf(""), 0},
                          {-0.5f, -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.score);
        stats.Score = c.score;
        Frame(0.1f);
        EXPECT_EQ(run.Score, c.shown);
    }
}

TEST_F(RunDataSystemTest, ReviveRestartsRunTimeButNotGameTime) {
    group->init();
    AddStats();
    Frame(0.5f);
    Frame(0.5f);
    // Game time sums all three frames, 0.5 + 0.5 + 0.25 = 1.25. Run time is zeroed before the
    // revive frame's own delta is added, which leaves 0.25.
    shared.Events.Push(ReviveEvent{true, 1});
    Frame(0.25f);
    EXPECT_FLOAT_EQ(run.Time, 1.25f);
    EXPECT_FLOAT_EQ(run.RunTime, 0.25f);
}

TEST_F(RunDataSystemTest, WithoutStatisticsNothingMoves) {
    group->init();
    // The clock depends on a statistics entity: with none in the world, a delta of 0.5 is not
    // added.
    Frame(0.5f);
    EXPECT_EQ(run.Time, 0.0f);
}

TEST(CounterObjects, TheLastTriggeredObjectSetsTheLifetimeCounter) {
    plat::ecs::World world;
    SharedData shared;
    plat::ecs::Systems group(world, &shared);
    group.add(std::make_shared<BouncedTimesSystem>());
    group.add(std::make_shared<StompedSystem>());
    group.inject();
    shared.Run->BouncedTimes = 12;
    shared.Run->StompedTimes = 9;

    const auto object = [&](bool triggered, auto counter) {
        const plat::ecs::Entity e = world.new_entity();
        world.pool<TriggerComponent>().add(e);
        if (triggered) world.pool<TriggeredComponent>().add(e);
        world.pool<decltype(counter)>().add(e) = counter;
    };
    object(false, BouncedTimesComponent{40});
    object(false, StompedComponent{40});
    group.run();
    EXPECT_EQ(shared.Run->BouncedTimes, 12) << "an untouched counter object changes nothing";
    EXPECT_EQ(shared.Run->StompedTimes, 9);

    // Both bounce objects are triggered in the same run, so the later 0 must overwrite the 5. The
    // untriggered objects holding 40 are still in the world and must stay without effect.
    object(true, BouncedTimesComponent{5});
    object(true, BouncedTimesComponent{0});
    object(true, StompedComponent{3});
    group.run();
    EXPECT_EQ(shared.Run->BouncedTimes, 0) << "a counter of 0 resets the lifetime bounce count";
    EXPECT_EQ(shared.Run->StompedTimes, 3);
}

}  // namespace
}  // namespace zarn::tubeway2
