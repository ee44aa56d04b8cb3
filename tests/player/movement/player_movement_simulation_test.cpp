// The whole movement pipeline headless on flat ground: running, lane changes, jumps, rolls,
// dives and a tarp bounce, step by step as the fixed-step system runs them.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "player/model/interactions/player_on_tarp_bounce_component.hpp"
#include "player/model/movement/commands/try_dive.hpp"
#include "player/model/movement/commands/try_jump.hpp"
#include "player/model/movement/commands/try_lane.hpp"
#include "player/model/movement/commands/try_roll.hpp"
#include "player/model/movement/states/diving.hpp"
#include "player/model/movement/states/jumping.hpp"
#include "player/model/movement/states/rolling.hpp"
#include "player/model/movement/states/stomping.hpp"
#include "player/support/player_pipeline.hpp"
#include "presentation/model/animation/animated_trigger_once_component.hpp"

namespace zarn::tubeway2 {
namespace {

using testing::PlayerPipeline;
using testing::PlayerScene;

// Runs the pipeline on a long flat ground. The constructor spends one fixed step on landing, so
// each test begins grounded, and positions are measured from there.
class PlayerMovementSimulation : public ::testing::Test {
protected:
    PlayerMovementSimulation() {
        run.Ground(2000.0f);
        run.FixedStep();  // onto the ground
    }

    // Fixed steps until done() holds after one, at most limit; how many ran.
    int StepsUntil(const std::function<bool()>& done, int limit = 1000) {
        // The condition is checked after a step, so one that already holds still costs a step and
        // gives 1.
        for (int n = 1; n <= limit; ++n) {
            run.FixedStep();
            if (done()) return n;
        }
        // Matches no expected count and fails the greater-than-zero checks, so a state that never
        // ends fails the test instead of hanging it.
        return -1;
    }
    // Only places the command; the next fixed step turns it into a jump.
    void Jump() { run.Add<TryJump>().Velocity = run.config.InitialJumpVelocity(); }

    PlayerPipeline run;
};

TEST_F(PlayerMovementSimulation, TheDasherRunsOnTheGroundAtTheGrowingSpeed) {
    ASSERT_TRUE(run.Get<Character>().IsGrounded);
    const float z0 = run.Get<Position>().Z;
    // Two fixed steps per frame, 120 in all. One step covers about 0.15 units, so the tolerance of
    // 0.01 below would reveal a single missing or extra step.
    for (int frame = 0; frame < 60; ++frame) run.Frame(1.0f / 60.0f);
    const Position& p = run.Get<Position>();
    // 18 units/s growing by 0.092 per second: 18.046 in the first second.
    EXPECT_NEAR(p.Z - z0, 18.046f, 0.01f);
    EXPECT_NEAR(p.Y, PlayerScene::RestY, 1e-4f);
    EXPECT_EQ(p.X, 0.0f);
    EXPECT_TRUE(run.Get<Character>().IsGrounded);
    EXPECT_NEAR(run.Get<Speed>().Actual, 18.092f, 1e-3f);
}

TEST_F(PlayerMovementSimulation, ALaneChangeCrossesOneLaneOverItsForwardDistance) {
    const float z0 = run.Get<Position>().Z;
    run.Add<TryLane>().Direction = Lanes::Direction::Right;
    const int steps = StepsUntil([&] { return !run.Get<PlayerLaneComponent>().IsMoving; });
    // 30 steps are 0.25 s: 3 units sideways at 12 units/s while running about 4.5 forward.
    EXPECT_EQ(steps, 30);
    EXPECT_NEAR(run.Get<Position>().X, 3.0f, 1e-4f) << "on the right lane's centre";
    EXPECT_NEAR(run.Get<Position>().Z - z0, run.config.LaneChangeDistance(), 0.05f);
    EXPECT_EQ(run.Get<PlayerLaneComponent>().Current, 1);
}

TEST_F(PlayerMovementSimulation, AJumpLandsAfterItsFlightTime) {
    Jump();
    run.FixedStep();
    ASSERT_TRUE(run.Has<Jumping>());
    EXPECT_FALSE(run.Get<Character>().IsGrounded);
    float apex = 0.0f;
    // The 1 is the step that started the jump above. The height is sampled inside the condition
    // because that runs after every step.
    const int steps = 1 + StepsUntil([&] {
                          apex = std::max(apex, run.Get<Position>().Y);
                          return !run.Has<Jumping>();
                      });
    // 0.8944 s up and down again.
    EXPECT_NEAR(steps, 107, 1);
    // Stepwise motion misses the ideal apex by up to about half a step's travel at take-off speed.
    // For this jump that is near 13.4 / 240 = 0.056, just within the tolerance; the faster bounce
    // further down needs a wider one.
    EXPECT_NEAR(apex - PlayerScene::RestY, run.config.JumpHeight(), 0.06f);
    EXPECT_TRUE(run.Get<Character>().IsGrounded);
}

TEST_F(PlayerMovementSimulation, ARollLowersTheControllerForItsTime) {
    run.Add<TryRoll>().Duration = run.config.RollForSeconds();
    run.FixedStep();
    ASSERT_TRUE(run.Has<Rolling>());
    EXPECT_EQ(run.controller->height(), run.config.RollingHeight());
    // The roll's 65th state step ends it (64 x 1/120 < 0.54 <= 65 x 1/120).
    EXPECT_EQ(1 + StepsUntil([&] { return !run.Has<Rolling>(); }), 65);
    // Rolling is gone, but the controller is resized by the move step, which gets one more run
    // here to notice it.
    run.FixedStep();
    EXPECT_EQ(run.controller->height(), run.config.StandingHeight());
}

TEST_F(PlayerMovementSimulation, ADiveLandsIntoARollAndAStomp) {
    Jump();
    // 30 steps are 0.25 s of a flight of 0.89 s, so the dive begins while the jump is still rising
    // and has to turn it round.
    for (int i = 0; i < 30; ++i) run.FixedStep();
    run.Add<TryDive>().Velocity = run.config.InitialDiveVelocity();
    run.FixedStep();
    ASSERT_TRUE(run.Has<Diving>());
    EXPECT_FALSE(run.Has<Jumping>());
    EXPECT_LT(run.Get<Velocity>().Vertical, -10.0f) << "heading down";

    ASSERT_GT(StepsUntil([&] { return !run.Has<Diving>(); }), 0);
    EXPECT_TRUE(run.Get<Character>().IsGrounded);
    run.FixedStep();  // the roll and stomp the landing asked for
    ASSERT_TRUE(run.Has<Rolling>());
    ASSERT_TRUE(run.Has<Stomping>());
    // The 1 is the step above, in which the stomp began and already counted its first state step.
    EXPECT_EQ(1 + StepsUntil([&] { return !run.Has<Stomping>(); }), 30) << "the stomp's 30th state step ends it";
    EXPECT_TRUE(run.Has<Rolling>()) << "the roll lasts longer";
    EXPECT_EQ(run.shared.Run->BouncedTimes, 0);
}

TEST_F(PlayerMovementSimulation, ADiveOntoATarpBouncesHigh) {
    const plat::ecs::Entity tarp = run.world.new_entity();
    run.world.pool<PlayerOnTarpBounceComponent>().add(tarp);  // keeps the tarp entity alive
    Jump();
    for (int i = 0; i < 30; ++i) run.FixedStep();
    run.Add<TryDive>().Velocity = run.config.InitialDiveVelocity();
    // The trigger step would set it on reaching the tarp.
    run.Add<PlayerOnTarpBounceComponent>().Tarp = run.world.pack(tarp);
    ASSERT_GT(StepsUntil([&] { return !run.Has<Diving>(); }), 0);
    // The landing only asks for the bounce; this step carries it out.
    run.FixedStep();

    ASSERT_TRUE(run.Has<Jumping>());
    // 21.9089 squared is 480, which is 2 x 30 x 8: the take-off speed for a height of 8 under a
    // gravity of 30.
    EXPECT_NEAR(run.Get<Jumping>().InitialVelocity, 21.9089f, 1e-3f) << "a bounce of apex 8";
    EXPECT_FALSE(run.Has<Rolling>());
    EXPECT_FALSE(run.Has<Stomping>());
    EXPECT_EQ(run.shared.Run->BouncedTimes, 1);
    EXPECT_TRUE(run.world.pool<AnimatedTriggerOnceComponent>().has(tarp)) << "the tarp plays its bounce";

    float apex = 0.0f;
    StepsUntil([&] {
        apex = std::max(apex, run.Get<Position>().Y);
        return !run.Has<Jumping>();
    });
    EXPECT_NEAR(apex - PlayerScene::RestY, run.config.BounceHeight(), 0.15f);
}

// The same script of commands by simulated time at two frame rates: left, jump, right, roll
// and, from the roll, a jump that is still in the air at the end.
Position RunScript(int framesPerSecond) {
    PlayerPipeline run;
    run.Ground(2000.0f);
    // 30 frames at 60 a second and 15 at 30, so each command falls on the same simulated time. An
    // odd rate would be cut by the integer division and shift the script.
    const int perHalfSecond = framesPerSecond / 2;
    for (int frame = 0; frame < 6 * perHalfSecond; ++frame) {
        // Commands are placed before the frame runs, so its first fixed step already sees them.
        if (frame == 1 * perHalfSecond) run.Add<TryLane>().Direction = Lanes::Direction::Left;
        if (frame == 2 * perHalfSecond) run.Add<TryJump>().Velocity = run.config.InitialJumpVelocity();
        if (frame == 3 * perHalfSecond) run.Add<TryLane>().Direction = Lanes::Direction::Right;
        if (frame == 4 * perHalfSecond) run.Add<TryRoll>().Duration = run.config.RollForSeconds();
        // At 2.5 s the roll from 2.0 s, lasting 0.54 s, is still on. The script ends 0.5 s later,
        // well before the jump's 0.89 s are over.
        if (frame == 5 * perHalfSecond) run.Add<TryJump>().Velocity = run.config.InitialJumpVelocity();
        run.Frame(1.0f / static_cast<float>(framesPerSecond));
    }
    // Returns a copy, as the pipeline that holds the component ends with this function.
    return run.Get<Position>();
}

TEST(PlayerMovementFrameRates, SixtyAndThirtyFramesASecondMoveTheSame) {
    const Position at60 = RunScript(60);
    const Position at30 = RunScript(30);
    EXPECT_NEAR(at60.X, at30.X, 1e-3f);
    EXPECT_NEAR(at60.Y, at30.Y, 1e-3f);
    // One step more would shift Z by about 0.15, far beyond this tolerance.
    EXPECT_NEAR(at60.Z, at30.Z, 1e-3f);
    EXPECT_GT(at60.Z, 50.0f) << "it ran for three seconds";
    EXPECT_GT(at60.Y, 2.0f) << "it ends in the air, where a step more or less shows";
}

}  // namespace
}  // namespace zarn::tubeway2
