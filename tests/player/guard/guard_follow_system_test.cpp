/*
 * Drives the guard's follow system frame by frame over a small scene and checks where its root and
 * rig end up, which animator parameters it sets, and how it reacts to stumbles, deaths, revives
 * and pauses. GuardFollowRun extends GuardScene with a system group: Build fills and initialises
 * the group, after which Frame advances the clock and runs it once. Tests change the player's
 * components between frames and read the result from the guard's transforms, its
 * GuardFollowComponent and the animator. Expected values follow from the numbers GuardScene puts
 * into its config and camera.
 */
#include "player/guard/guard_follow_system.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "core/log/logs.hpp"
#include "platform/physics/box_collider.hpp"
#include "platform/testing/log_capture.hpp"
#include "player/death/player_death_system.hpp"
#include "player/guard/guard_follow_initialization_system.hpp"
#include "player/guard/guard_scene.hpp"
#include "player/model/configs/player_movement_config.hpp"
#include "player/model/configs/revive_config.hpp"
#include "player/model/events/death_event.hpp"

namespace zarn::tubeway2 {
namespace {

constexpr float kTolerance = 1e-4f;

// Not derived from ::testing::Test, so a table test can make a fresh run for each case inside its
// loop, while GuardFollowSystemTest mixes it into a fixture.
class GuardFollowRun : public testing::GuardScene {
public:
    // Follow() must not be read before this: GuardScene adds no GuardFollowComponent, so it exists
    // only once the group has been initialised. The death system joins on request; without it, a
    // Dying added by a test leads to no death handling in the group.
    void Build(bool withDeath = false) {
        if (withDeath) {
            revive.RevivesAllowed = 1;
            group->add(std::make_shared<PlayerDeathSystem>(movement, revive, nullptr, false));
        }
        group->add(std::make_shared<GuardFollowInitializationSystem>(config));
        group->add(std::make_shared<GuardFollowSystem>(config, common::Logs::Game()));
        group->inject();
        group->init();
    }
    void Frame(float dt) {
        // Events are dropped before the run, not after it, so what a frame raised can still be
        // counted once Frame returns, as the death test does.
        shared.Events.ResetAll();
        shared.Time.Delta = dt;
        shared.Time.TotalSinceStartup += dt;
        group->run();
    }
    void Frames(int n, float dt) {
        for (int i = 0; i < n; ++i) Frame(dt);
    }
    // Through the first appearance and the step-out: parked.
    void ParkAfterTheStart() {
        // Four frames of 0.25 fill FirstAppearenceTime of 1. Of the next five, four fill
        // StepOutTime of 1 and the fifth does the parking, since the frame that completes the
        // step-out still shows the guard.
        Frames(4, 0.25f);
        Frames(5, 0.25f);
        ASSERT_EQ(Root().position(), GuardFollowSystem::ParkedPosition);
    }
    bool Parked() { return Root().position() == GuardFollowSystem::ParkedPosition; }

    PlayerMovementConfig movement;
    ReviveConfig revive;
    plat::testing::LogCapture log;
    // Being the last member, it is destroyed first, while the configs, the log capture and the
    // base's world and shared data are still alive for its systems.
    std::unique_ptr<plat::ecs::Systems> group = std::make_unique<plat::ecs::Systems>(world, &shared);
};

// The leading :: matters: inside zarn::tubeway2 a plain "testing" finds the nested namespace that
// holds GuardScene, not GoogleTest's.
class GuardFollowSystemTest : public ::testing::Test, public GuardFollowRun {};

TEST_F(GuardFollowSystemTest, FirstAppearanceThenStepOutThenParked) {
    Build();
    Frame(0.25f);
    EXPECT_FLOAT_EQ(Root().position().z, 10.0f) << "the guard runs at the player's z";
    // The height uses the depth the root had before this frame's move: it still stood at z 0, 6 in
    // front of the camera, so y is 3 - 6 * 0.577, about -0.46.
    EXPECT_NEAR(Root().position().y, BottomEdge(6.0f), kTolerance) << "on the bottom edge of the view at its depth";
    EXPECT_EQ(Rig().local_position(), plat::Vec3(0.0f)) << "the first appearance leaves the rig's offset";
    Values().Position.z = 14.0f;
    Frame(0.25f);
    EXPECT_FLOAT_EQ(Root().position().z, 14.0f);
    // Again one move behind: the root was at z 10 when the frame began, hence depth 16 and not the
    // 20 of its new z 14.
    EXPECT_NEAR(Root().position().y, BottomEdge(16.0f), kTolerance);
    Frames(2, 0.25f);
    EXPECT_FLOAT_EQ(Follow().CurrentFirstTimeIn, 1.0f);

    // Step-out over StepOutTime along the curve run backwards, then parked.
    for (const float z : {-1.5f, -3.0f, -4.5f, -6.0f}) {
        // The curve is -6 + 6t, read at t = 1 - elapsed / StepOutTime. After the first 0.25 that
        // is t = 0.75, so -1.5; after the fourth it is t = 0, so -6.
        Frame(0.25f);
        EXPECT_NEAR(Rig().local_position().z, z, kTolerance);
        EXPECT_FALSE(Parked());
    }
    Frame(0.25f);
    EXPECT_TRUE(Parked()) << "fully stepped out, the guard waits out of sight";
    Frames(3, 0.25f);
    EXPECT_TRUE(Parked());
}

TEST(GuardFollowSystemTables, BoardActivationOrLossSwitchesToTheFastStepOut) {
    struct Case {
        BoardState last;
        bool fast;
    };
    for (const Case c : {Case{BoardState::Activated, true}, Case{BoardState::Lost, true},
                         Case{BoardState::Riding, false}, Case{BoardState::Charging, false}}) {
        GuardFollowRun run;
        run.Build();
        run.Frames(4, 0.25f);
        // Set right after the first appearance ends, because the next frame begins the step-out
        // and picks the duration kept in TOut.
        run.world.pool<PlayerBoardRideComponent>().get(run.player).LastState = c.last;
        run.Frame(0.25f);
        EXPECT_EQ(run.Follow().TOut, c.fast ? run.config.StepOutFastTime : run.config.StepOutTime)
            << static_cast<int>(c.last);
        // The previous frame already used up the fast 0.25, so this one parks the guard; with
        // StepOutTime of 1 the step-out is only half way.
        run.Frame(0.25f);
        EXPECT_EQ(run.Parked(), c.fast) << "board state " << static_cast<int>(c.last)
                                        << ": the fast step-out is over after StepOutFastTime";
    }
}

TEST_F(GuardFollowSystemTest, StumbleStepsInAndANewStumbleResumesFromTheMirroredPoint) {
    Build();
    ParkAfterTheStart();
    AddToPlayer<Stumbling>();
    // 0.125 of StepInTime 0.5 is a quarter of the curve: -6 + 6 * 0.25 = -4.5. The frame after it
    // reaches one half, -3.
    Frame(0.125f);
    EXPECT_NEAR(Rig().local_position().z, -4.5f, kTolerance) << "the step-in starts at the curve's start";
    EXPECT_FLOAT_EQ(Root().position().z, 10.0f);
    Frame(0.125f);
    EXPECT_NEAR(Rig().local_position().z, -3.0f, kTolerance);

    RemoveFromPlayer<Stumbling>();
    // The step-out counts from zero although the step-in was cut off half way: two frames make
    // 0.25 of StepOutTime 1, read backwards at 0.75, which gives -1.5.
    Frames(2, 0.125f);
    EXPECT_NEAR(Rig().local_position().z, -1.5f, kTolerance) << "stepping out, a quarter done";
    EXPECT_FLOAT_EQ(Follow().CurrentTOut, 0.25f);

    AddToPlayer<Stumbling>();
    // A step-out one quarter done mirrors to a step-in three quarters done: 0.75 * 0.5 = 0.375,
    // and this frame's 0.125 completes the 0.5, where the curve is 0.
    Frame(0.125f);
    EXPECT_FLOAT_EQ(Follow().CurrentTOut, 0.0f);
    EXPECT_FLOAT_EQ(Follow().CurrentTIn, 0.5f) << "resumed at 3/4 of the step-in, then one frame on";
    EXPECT_NEAR(Rig().local_position().z, 0.0f, kTolerance);
}

TEST(GuardFollowSystemTables, RewindingOrBeingAbleToRewindSuppressesTheStepIn) {
    for (const bool rewinding : {false, true}) {
        GuardFollowRun run;
        run.Build();
        run.ParkAfterTheStart();
        // Taken while parked, so the comparison at the end shows that the rig was left alone too,
        // not just the root.
        const plat::Vec3 rig = run.Rig().local_position();
        if (rewinding) {
            run.AddToPlayer<Rewinding>();
        } else {
            run.AddToPlayer<RewindEnabled>();
            run.AddToPlayer<RewindCheckpoint>();
        }
        run.AddToPlayer<Stumbling>();
        // Four frames of 0.125 would complete a whole step-in, had one begun.
        run.Frames(4, 0.125f);
        EXPECT_TRUE(run.Parked()) << (rewinding ? "rewinding" : "able to rewind");
        EXPECT_EQ(run.Rig().local_position(), rig);
    }
}

TEST_F(GuardFollowSystemTest, ASecondHitDuringAStumbleKillsThePlayerAndTheGuardCatches) {
    Build(/*withDeath=*/true);
    ParkAfterTheStart();
    // The player moves while the guard is parked, so the first catch frame has to start from the
    // player's x and z and not from the parked spot.
    Values().Position = plat::Vec3(3.0f, 0.5f, 40.0f);
    AddToPlayer<Stumbling>();
    // The collision analysis turns a second hit during a stumble into a fatal one.
    AddToPlayer<Dying>().Recoverable = true;
    Frame(0.125f);
    ASSERT_EQ(shared.Events.All<DeathEvent>().Count(), 1) << "the player has died";

    // Parked, the guard first comes up on the bottom edge at depth 5, then closes in.
    const float startY = BottomEdge(GuardFollowSystem::GuardDefaultDepth);
    // The share of the remaining way covered in one frame: 0.125 * 2 = 0.25.
    const float step = 0.125f * config.CatchSpeed;
    EXPECT_FLOAT_EQ(Root().position().x, 3.0f);
    EXPECT_NEAR(Root().position().y, startY + (0.5f + 1.715f - startY) * step, kTolerance);
    // The rig steps in during the same frame and stands at -4.5, so the root aims at 40 - 0.8 +
    // 4.5 = 43.7 to bring the rig to the player. A quarter of the 3.7 from z 40 gives 40.925.
    EXPECT_NEAR(Root().position().z, 40.0f + (-0.8f - -4.5f) * step, kTolerance);

    const plat::Vec3 target(3.0f, 0.5f + 1.715f, 40.0f + config.LastZOffset);
    // With a quarter of the gap closed per frame, 40 frames leave about 0.00001 of it, well inside
    // the 0.01 tolerance.
    Frames(40, 0.125f);
    const plat::Vec3 reached = Root().position() + Rig().local_position();
    EXPECT_NEAR(reached.x, target.x, 0.01f);
    EXPECT_NEAR(reached.y, target.y, 0.01f);
    EXPECT_NEAR(reached.z, target.z, 0.01f) << "the guard reaches the player";
}

TEST_F(GuardFollowSystemTest, TheGuardJumpsJumpDelayAfterThePlayerButNeverWhileThePlayerDies) {
    Build();
    Values().JumpingTriggered = true;
    Frame(0.125f);
    Values().JumpingTriggered = false;
    EXPECT_FALSE(TakeTrigger("Jump"));
    // The time since the jump is 0.125, 0.25, 0.375 and 0.5. At 0.25 it equals JumpDelay exactly,
    // which is not enough yet; the trigger comes at 0.375 and is not repeated.
    for (const bool expected : {false, false, true, false}) {
        Frame(0.125f);
        EXPECT_EQ(TakeTrigger("Jump"), expected) << "the guard jumps once, more than JumpDelay after the player";
    }

    AddToPlayer<Dying>();
    Values().JumpingTriggered = true;
    Frame(0.125f);
    Values().JumpingTriggered = false;
    // Six frames are 0.75 s, three times JumpDelay, so a jump that was merely late would show up
    // as well.
    for (int i = 0; i < 6; ++i) {
        Frame(0.125f);
        EXPECT_FALSE(TakeTrigger("Jump")) << "no jump while the player is dying";
    }
}

TEST_F(GuardFollowSystemTest, LaneChangeTriggersOnlyWhereTheGuardCanTurnThatWay) {
    struct Case {
        float x;
        Lanes::Direction direction;
        bool left, right;
    };
    // The guard's own place decides: from -3 it cannot turn left and from 3 it cannot turn right,
    // while the other turns go through.
    const Case cases[] = {
        {-3.0f, Lanes::Direction::Left, false, false}, {-0.1f, Lanes::Direction::Left, true, false},
        {3.0f, Lanes::Direction::Left, true, false},   {3.0f, Lanes::Direction::Right, false, false},
        {0.1f, Lanes::Direction::Right, false, true},  {-3.0f, Lanes::Direction::Right, false, true},
    };
    Build();
    for (const Case& c : cases) {
        // Guard and player share the same x and the velocity is zeroed, so no sideways motion from
        // the previous case carries over.
        Root().set_position(plat::Vec3(c.x, 0.0f, 10.0f));
        Values().Position.x = c.x;
        Follow().XVelocity = 0.0f;
        Values().LaneChangeTriggered = c.direction;
        Frame(0.05f);
        EXPECT_EQ(TakeTrigger("LaneChangeLeft"), c.left) << "guard at x " << c.x;
        EXPECT_EQ(TakeTrigger("LaneChangeRight"), c.right) << "guard at x " << c.x;
    }
}

TEST_F(GuardFollowSystemTest, GroundedWhenTheRayBelowTheGuardHitsSomethingButACharacter) {
    const int characterLayer = engine.layers().name_to_layer("Character");
    struct Case {
        bool ground;
        int layer;
        bool grounded;
    };
    Build();
    for (const Case c : {Case{true, 0, true}, Case{true, characterLayer, false}, Case{false, 0, false}}) {
        plat::SceneObject& ground = engine.create_object("Ground");
        ground.set_layer(c.layer);
        ground.set_active(c.ground);
        const float y = BottomEdge(16.0f);
        // The box is 1 high and centred 0.5 below y, so its top lies exactly at the root, at the
        // height the follow gives for depth 16.
        ground.transform().set_position(plat::Vec3(0.0f, y - 0.5f, 10.0f));
        ground.add_component<plat::BoxCollider>().set_size(plat::Vec3(10.0f, 1.0f, 40.0f));
        Root().set_position(plat::Vec3(0.0f, y, 10.0f));
        Frame(0.05f);
        EXPECT_EQ(animator->get_bool(plat::animator_id("Grounded")), c.grounded)
            << "ground " << c.ground << " on layer " << c.layer;
        // Each case creates its own box, so the old one has to be switched off or the next case's
        // ray could hit it.
        ground.set_active(false);
    }
}

TEST_F(GuardFollowSystemTest, ReviveParksTheGuardWithItsStepOutComplete) {
    Build();
    Frames(4, 0.25f);
    AddToPlayer<Stumbling>();
    Values().JumpingTriggered = true;
    Frame(0.25f);
    AddToPlayer<Reviving>();
    // JumpingTriggered is still set in this frame, so the revive must win over recording a new
    // jump as well as drop the pending one.
    Frame(0.25f);
    EXPECT_TRUE(Parked());
    EXPECT_EQ(Follow().CurrentTIn, 0.0f);
    // Elapsed time equal to the duration is the state of a finished step-out, whichever of the two
    // durations was in use.
    EXPECT_EQ(Follow().CurrentTOut, Follow().TOut);
    EXPECT_EQ(Follow().PlayerLastJumpTime, GuardFollowComponent::NoPendingJump);
}

TEST_F(GuardFollowSystemTest, APausedFrameMovesNothingAndGivesTheAnimatorNoInfiniteVelocity) {
    Build();
    Frames(4, 0.25f);
    AddToPlayer<Stumbling>();
    Frame(0.25f);
    // Away from the guard in x and z, so that a chase move would be visible in the root.
    Values().Position = plat::Vec3(3.0f, 0.0f, 30.0f);
    const plat::Vec3 before = Root().position();
    const float smoothedY = animator->get_float(plat::animator_id("VelocityY"));
    // With Delta 0, a velocity computed as distance over time would be infinite or NaN.
    Frame(0.0f);
    EXPECT_EQ(Root().position(), before) << "no chase move in a paused frame";
    EXPECT_EQ(animator->get_float(plat::animator_id("VelocityX")), 0.0f);
    EXPECT_EQ(animator->get_float(plat::animator_id("VelocityY")), smoothedY) << "the smoothing holds still";
    AddToPlayer<Dying>();
    Frame(0.0f);
    EXPECT_EQ(Root().position(), before) << "no catch move in a paused frame";
    EXPECT_TRUE(std::isfinite(animator->get_float(plat::animator_id("VelocityY"))));
    AddToPlayer<Reviving>();
    Frame(0.0f);
    EXPECT_TRUE(Parked()) << "a revive still parks the guard";
}

TEST_F(GuardFollowSystemTest, WithoutAMainCameraTheGuardKeepsItsHeightAndOneWarningIsLogged) {
    // The camera entity stays in the world but no longer counts as the main one. Retagging comes
    // before Build, so the group never sees a main camera.
    world.pool<CameraComponent>().get(cameraEntity).Tag = common::DataTags::Camera::InRun;
    Build();
    Root().set_position(plat::Vec3(0.0f, 1.25f, 0.0f));
    Frames(3, 0.25f);
    EXPECT_FLOAT_EQ(Root().position().y, 1.25f);
    EXPECT_FLOAT_EQ(Root().position().z, 10.0f) << "the guard still follows";
    std::size_t warnings = 0;
    for (const auto& line : log.lines()) warnings += line.text.find("main camera") != std::string::npos ? 1 : 0;
    EXPECT_EQ(warnings, 1u);
}

}  // namespace
}  // namespace zarn::tubeway2
