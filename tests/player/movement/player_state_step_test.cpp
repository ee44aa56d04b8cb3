/*
 * Checks the step that advances the player's states, ends them when their time or condition is
 * met, and asks for follow-ups through Force components, events and the bounce count. The group
 * holds this step alone, so nothing moves the player or updates the ground contact: the tests set
 * position and contact by hand and call Step() once per fixed step. The contact starts as
 * grounded, so tests that need the air must clear it first.
 */
#include "player/movement/player_state_step.hpp"

#include <gtest/gtest.h>

#include "player/support/player_scene.hpp"
#include "presentation/model/audio/audio_event.hpp"
#include "presentation/model/fx/fx_event_object.hpp"

namespace zarn::tubeway2 {
namespace {

using testing::PlayerScene;

class PlayerStateStepTest : public ::testing::Test {
protected:
    PlayerStateStepTest() {
        // Arbitrary but different values, by which Sounds() tells the two sound objects apart.
        tarpJump.StopEvent = 11;
        stompGeneric.StopEvent = 22;
        // The state group has already been built from audio at this point, so the expected sounds
        // depend on the step seeing these later writes. The two objects and audio are declared
        // before the group and outlive it.
        audio.TarpJumpEventObject = &tarpJump;
        audio.StompGenericEventObject = &stompGeneric;
        Grounded(true);
    }

    void Grounded(bool grounded) { scene.Get<Character>().IsGrounded = grounded; }
    void Step() { state->run(); }
    // The stop events of this frame's audio events, naming which sound was asked for.
    std::vector<int> Sounds() {
        std::vector<int> sounds;
        for (const AudioEvent& e : scene.shared.Events.All<AudioEvent>()) sounds.push_back(e.StopEvent);
        return sounds;
    }
    // State steps until the component is gone; the step that removed it, counted from 1.
    template <class T>
    int StepsUntilRemoved(int limit = 1000) {
        // The component must be present at the start, otherwise the count is 1 whatever the step
        // does.
        for (int n = 1; n <= limit; ++n) {
            Step();
            if (!scene.Has<T>()) return n;
        }
        return -1;
    }

    PlayerScene scene;
    FxEventObject tarpJump, stompGeneric;
    AudioConfig audio;
    std::unique_ptr<plat::ecs::Systems> state =
        scene.Group({std::make_shared<PlayerStateStep>(scene.config, audio, false)});
};

TEST_F(PlayerStateStepTest, TimedStatesEndOnTheStepTheirTimeIsUp) {
    // 0.54 s are 64.8 steps, so the 65th ends it. The durations below are whole numbers of steps
    // (0.1 s is 12, 5 s is 600), where a small rounding error in the summed time could cost an
    // extra step.
    scene.Add<Rolling>().TotalDuration = scene.config.RollForSeconds();
    EXPECT_EQ(StepsUntilRemoved<Rolling>(), 65) << "0.54 s in steps of 1/120 s";
    scene.Add<Stomping>().TotalDuration = scene.config.StompForSeconds();
    EXPECT_EQ(StepsUntilRemoved<Stomping>(), 30);
    scene.Add<Rewinding>().TotalDuration = 0.1f;
    EXPECT_EQ(StepsUntilRemoved<Rewinding>(), 12);
    scene.Add<Stumbling>().TotalDuration = 5.0f;
    EXPECT_EQ(StepsUntilRemoved<Stumbling>(), 600);
}

TEST_F(PlayerStateStepTest, TheGenericStompSoundPlaysOnceOnTheStompsFirstStep) {
    scene.Add<Stomping>().TotalDuration = 0.25f;
    Step();
    EXPECT_EQ(Sounds(), std::vector<int>{22});
    // Events stay until they are reset, so the first step's sound would be found again.
    scene.shared.Events.ResetAll();
    Step();
    EXPECT_TRUE(Sounds().empty());

    // Removing and adding the component starts a new stomp, whose first step would play the sound
    // again if it were not for the stompable.
    scene.world.pool<Stomping>().del(scene.player);
    scene.Add<Stomping>().TotalDuration = 0.25f;
    scene.Add<StompableComponent>();
    Step();
    EXPECT_TRUE(Sounds().empty()) << "not on a stompable";
}

TEST_F(PlayerStateStepTest, AJumpEndsOnTouchingTheGround) {
    Grounded(false);
    scene.Add<Jumping>();
    Step();
    Step();
    // Two airborne steps add 2/120 s; the time is counted while the jump goes on.
    EXPECT_FLOAT_EQ(scene.Get<Jumping>().Duration, 2.0f * scene.shared.Time.DeltaFixed);
    Grounded(true);
    Step();
    EXPECT_FALSE(scene.Has<Jumping>());
}

TEST_F(PlayerStateStepTest, ADiveLandingAsksForARollAndAStomp) {
    Grounded(false);
    scene.Add<Diving>();
    Step();
    EXPECT_TRUE(scene.Has<Diving>());
    Grounded(true);
    Step();
    EXPECT_FALSE(scene.Has<Diving>());
    EXPECT_EQ(scene.Get<ForceRoll>().Duration, scene.config.RollForSeconds());
    EXPECT_EQ(scene.Get<ForceStomp>().Duration, scene.config.StompForSeconds());
    EXPECT_FALSE(scene.Has<ForceJump>());
    EXPECT_EQ(scene.shared.Run->BouncedTimes, 0) << "only a tarp counts a bounce";
}

TEST_F(PlayerStateStepTest, ADiveLandingOnATarpBouncesEvenWhenTheTarpIsGone) {
    // Both passes share one scene, so the bounce count reaches 2 at the end. The player is
    // grounded throughout, and each dive therefore lands on its first step.
    for (const bool tarpAlive : {true, false}) {
        const plat::ecs::Entity tarp = scene.world.new_entity();
        scene.world.pool<StompableComponent>().add(tarp);
        // Packed while the entity lives, so in the second pass the reference is stale when the
        // step unpacks it.
        const plat::ecs::PackedEntity packed = scene.world.pack(tarp);
        if (!tarpAlive) scene.world.del_entity(tarp);
        // Clears what the pass before left behind, so that the component can be added again; in
        // the first pass there is nothing to remove. ForceJump is cleared likewise, so the check
        // below sees a new one.
        scene.world.pool<PlayerOnTarpBounceComponent>().del(scene.player);
        scene.Add<PlayerOnTarpBounceComponent>().Tarp = packed;
        scene.world.pool<ForceJump>().del(scene.player);
        scene.Add<Diving>();
        scene.shared.Events.ResetAll();
        Step();
        EXPECT_NEAR(scene.Get<ForceJump>().Velocity, 21.9089f, 1e-3f) << "tarp alive " << tarpAlive;
        EXPECT_FALSE(scene.Has<ForceRoll>());
        EXPECT_EQ(Sounds(), std::vector<int>{11});
        // Only a living tarp gets its animation trigger, while the jump and the sound come in both
        // cases.
        EXPECT_EQ(scene.world.pool<AnimatedTriggerOnceComponent>().has(tarp), tarpAlive);
    }
    EXPECT_EQ(scene.shared.Run->BouncedTimes, 2);
}

TEST_F(PlayerStateStepTest, ABoardActivatedOrLostThisFrameEndsAStumble) {
    scene.Add<Stumbling>().TotalDuration = 5.0f;
    PlayerBoardRideComponent& board = scene.Add<PlayerBoardRideComponent>();
    board.State = BoardState::Riding;
    board.LastState = BoardState::Riding;
    Step();
    EXPECT_TRUE(scene.Has<Stumbling>()) << "riding on does not end it";
    // State stays at Riding throughout, so it is the change in LastState that ends the stumble.
    board.LastState = BoardState::Lost;
    Step();
    EXPECT_FALSE(scene.Has<Stumbling>());
    scene.Add<Stumbling>().TotalDuration = 5.0f;
    board.LastState = BoardState::Activated;
    Step();
    EXPECT_FALSE(scene.Has<Stumbling>());
}

TEST_F(PlayerStateStepTest, AnArcWithoutProgressEndsOnlyPastItsEnd) {
    Curving& curve = scene.Add<Curving>();
    curve.EndZReal = 5.0f;
    Step();
    ASSERT_TRUE(scene.Has<Curving>()) << "grounded, but no progress yet";
    EXPECT_FLOAT_EQ(scene.Get<Curving>().Duration, scene.shared.Time.DeltaFixed);
    // Reaching EndZReal exactly is enough to end the arc.
    scene.Get<Position>().Z = 5.0f;
    Step();
    EXPECT_FALSE(scene.Has<Curving>());

    // The contact is still grounded, as in the first part of the test, but there it did not end
    // the arc.
    scene.Add<Curving>() = Curving{0.0f, 0.5f, 2.0f, 0.0f, 0.0f, 10.0f, 10.0f};
    Step();
    EXPECT_FALSE(scene.Has<Curving>()) << "with progress, touching the ground completes it";
}

}  // namespace
}  // namespace zarn::tubeway2
