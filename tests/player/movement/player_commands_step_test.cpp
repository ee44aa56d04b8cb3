/*
 * Checks how command components attached to the player become movement states when
 * PlayerCommandsStep runs. A command is a one-shot request: the step takes it off the player
 * whether or not it is honoured. Forced commands are handled before the Try ones, and a Try
 * command is judged by the state that earlier commands in the same step have left. The fixture
 * runs that step alone, while the timing tests run the whole pipeline to show in which step a
 * command takes effect.
 */
#include "player/movement/player_commands_step.hpp"

#include <gtest/gtest.h>

#include "player/model/movement/commands/force_rewind.hpp"
#include "player/model/movement/states/jumping.hpp"
#include "player/model/movement/states/rolling.hpp"
#include "player/model/movement/states/stomping.hpp"
#include "player/support/player_pipeline.hpp"
#include "player/support/player_scene.hpp"

namespace zarn::tubeway2 {
namespace {

using testing::PlayerPipeline;
using testing::PlayerScene;

class PlayerCommandsStepTest : public ::testing::Test {
protected:
    PlayerCommandsStepTest() { scene.Get<Character>().IsGrounded = true; }
    void Step() { commands->run(); }

    // The scene has to be declared before the commands, because members are initialised in order
    // and the group below is built from the scene and its config.
    PlayerScene scene;
    std::unique_ptr<plat::ecs::Systems> commands =
        scene.Group({std::make_shared<PlayerCommandsStep>(common::Log::Null(), scene.config)});
};

TEST_F(PlayerCommandsStepTest, AJumpAndARollAskedTogetherOnTheGroundJump) {
    // Jump requests are handled before roll requests, so by the time the roll is tested the player
    // is already jumping. The order in which they are attached here does not decide it.
    scene.Add<TryJump>().Velocity = 13.0f;
    scene.Add<TryRoll>().Duration = 0.54f;
    Step();
    EXPECT_TRUE(scene.Has<Jumping>());
    EXPECT_FALSE(scene.Has<Rolling>()) << "the roll was asked for while jumping and is dropped";
    EXPECT_FALSE(scene.Has<TryRoll>());
    EXPECT_FALSE(scene.Has<TryJump>());
    EXPECT_EQ(scene.Get<Velocity>().Vertical, 13.0f);
}

TEST_F(PlayerCommandsStepTest, EveryCommandIsTakenWhetherHonouredOrNot) {
    // Airborne and already jumping, so the jump and the roll are both refused. The lane requests
    // have no direction or a lane out of bounds, and only the dive can succeed.
    scene.Get<Character>() = Character{{}, {}, false, 0.2f, 0.0f};
    scene.Add<Jumping>();
    scene.Add<TryJump>();
    scene.Add<TryRoll>();
    scene.Add<TryDive>().Velocity = -8.0f;
    scene.Add<TryLane>().Direction = Lanes::Direction::None;
    scene.Add<ForceLane>().Lane = 3;
    scene.Add<ForceRewind>();
    Step();
    for (bool left : {scene.Has<TryJump>(), scene.Has<TryRoll>(), scene.Has<TryDive>(), scene.Has<TryLane>(),
                      scene.Has<ForceLane>(), scene.Has<ForceRewind>()})
        EXPECT_FALSE(left);
    EXPECT_FALSE(scene.Has<Rewinding>()) << "no checkpoint to rewind to";
    EXPECT_TRUE(scene.Has<Diving>()) << "the dive in the air was honoured";
    EXPECT_EQ(scene.Get<Velocity>().Vertical, -8.0f);
}

TEST_F(PlayerCommandsStepTest, ForcedCommandsComeFirstAndAreNotTested) {
    scene.Add<ForceRoll>().Duration = 0.54f;
    scene.Add<ForceStomp>().Duration = 0.25f;
    Step();
    EXPECT_EQ(scene.Get<Rolling>().TotalDuration, 0.54f);
    EXPECT_EQ(scene.Get<Stomping>().TotalDuration, 0.25f) << "a dive landing rolls and stomps at once";

    // The roll and stomp from the first step are still active here. The forced jump ends the roll,
    // and the new roll request is then refused because of the jump.
    scene.Add<ForceJump>().Velocity = 21.9f;
    scene.Add<TryRoll>();
    Step();
    EXPECT_TRUE(scene.Has<Jumping>());
    EXPECT_FALSE(scene.Has<Rolling>()) << "the jump came first, so the roll request fails";
}

TEST_F(PlayerCommandsStepTest, ALaneChangeIsReversedButNeverExtended) {
    scene.Add<TryLane>().Direction = Lanes::Direction::Right;
    Step();
    ASSERT_TRUE(scene.Get<PlayerLaneComponent>().IsMoving);
    // The second request arrives while the first change is still running, since only the commands
    // step runs and nothing moves the player between the steps.
    scene.Add<TryLane>().Direction = Lanes::Direction::Right;
    Step();
    EXPECT_EQ(scene.Get<PlayerLaneComponent>().Target, 1) << "the same direction again is refused";
    scene.Add<TryLane>().Direction = Lanes::Direction::Left;
    Step();
    EXPECT_EQ(scene.Get<PlayerLaneComponent>().Target, 0);
    EXPECT_EQ(scene.Get<PlayerLaneComponent>().Direction, Lanes::Direction::Left);
}

TEST_F(PlayerCommandsStepTest, AJumpIsAcceptedWithinTheCoyoteTime) {
    for (const auto& [airborne, accepted] : {std::pair{0.1f, true}, std::pair{0.2f, false}}) {
        // Clears the jump accepted in the first round, which would otherwise make the second one
        // fail for the wrong reason.
        scene.world.pool<Jumping>().del(scene.player);
        scene.Get<Character>() = Character{{}, {}, false, 0.0f, airborne};
        scene.Add<TryJump>().Velocity = 13.0f;
        Step();
        EXPECT_EQ(scene.Has<Jumping>(), accepted) << airborne << " s after running off an edge";
    }
}

// Through the fixed-step system: when commands take effect.
TEST(PlayerCommandsTiming, ACommandWaitsForTheFirstStepOfALaterFrame) {
    PlayerPipeline run;
    run.Ground();
    // One full step lets the pipeline find the ground, so the jump below is judged from a grounded
    // player.
    run.FixedStep();
    ASSERT_TRUE(run.Get<Character>().IsGrounded);
    run.Add<TryJump>().Velocity = run.config.InitialJumpVelocity();
    // No time passes, so no fixed step is due; the command has to survive such a frame or input
    // would be lost.
    run.Frame(0.0f);
    EXPECT_TRUE(run.Has<TryJump>()) << "a frame without a step leaves the command attached";
    EXPECT_FALSE(run.Has<Jumping>());
    run.Frame(run.shared.Time.DeltaFixed);
    EXPECT_TRUE(run.Has<Jumping>());
    EXPECT_FALSE(run.Has<TryJump>());
}

TEST(PlayerCommandsTiming, ACommandAttachedAfterTheCommandsStepActsInTheNextStep) {
    PlayerPipeline run;
    run.Ground();
    run.FixedStep();
    // The state step (the last) asks for a roll, as a dive landing does.
    run.Add<Diving>();
    // The player is grounded while diving, so the state step ends the dive as a landing. It runs
    // after the commands step, which is why its requests wait one step.
    run.FixedStep();
    EXPECT_FALSE(run.Has<Diving>());
    EXPECT_TRUE(run.Has<ForceRoll>()) << "issued after the commands step: still waiting";
    EXPECT_FALSE(run.Has<Rolling>());
    run.FixedStep();
    EXPECT_TRUE(run.Has<Rolling>());
    EXPECT_TRUE(run.Has<Stomping>());
}

}  // namespace
}  // namespace zarn::tubeway2
