/*
 * Checks how gestures turn into the player's commands: at once, later from a buffer, or not at
 * all. Gestures enter as events, the system keeps the current one in PlayerInputComponent, and
 * commands appear as components on the player, which a test reads with Has or takes with Took.
 * Board requests are events instead, so Frame counts them before it clears the event store. Ground
 * contact, pause and player states are set by hand between frames.
 */
#include "player/input/player_input_system.hpp"

#include <gtest/gtest.h>

#include "player/model/configs/input_config.hpp"
#include "player/model/events/gesture_event.hpp"
#include "player/model/events/try_activate_board_event.hpp"
#include "player/model/movement/states/dying.hpp"
#include "player/model/movement/states/rewinding.hpp"
#include "player/support/player_scene.hpp"

namespace zarn::tubeway2 {
namespace {

using testing::PlayerScene;

// The input system over the player scene: each Frame() advances game time, pushes the given
// gestures and runs the system, as the early group and the Run state would.
class PlayerInputSystemTest : public ::testing::Test {
protected:
    PlayerInputSystemTest() {
        // The component holding the buffered gesture is created by init, so Buffered() may be used
        // from here until destroy.
        Grounded(true);
        system->init();
    }

    void Grounded(bool grounded, float airborne = 0.0f) {
        Character& c = scene.Get<Character>();
        c.IsGrounded = grounded;
        // Grounded always means an airborne time of 0; the second argument counts only in the air,
        // where it decides whether a jump still falls within the coyote time.
        c.AirborneDuration = grounded ? 0.0f : airborne;
    }
    void Frame(std::initializer_list<Gesture> gestures = {}, float delta = 1.0f / 60.0f, bool overUI = false) {
        for (const Gesture g : gestures) {
            GestureEvent e(g);
            e.WasOverUI = overUI;
            scene.shared.Events.Push(e);
        }
        scene.shared.Time.Delta = delta;
        scene.shared.Time.Total += delta;
        system->run();
        // Has to come before the reset below, which also discards the requests.
        boardRequests = scene.shared.Events.All<TryActivateBoardEvent>().Count();
        scene.shared.Events.ResetAll();
    }
    // The commands the frames left, taken as the commands step would.
    template <class T>
    bool Took() {
        const bool had = scene.Has<T>();
        // No commands step runs here, so a command left in place would make the next check pass
        // without a new one.
        if (had) scene.world.pool<T>().del(scene.player);
        return had;
    }
    const GracefulGesture& Buffered() { return scene.Get<PlayerInputComponent>().Gesture; }

    PlayerScene scene;
    InputConfig input;
    // Uses scene and input, so both have to be declared above it.
    std::unique_ptr<plat::ecs::Systems> system =
        scene.Group({std::make_shared<PlayerInputSystem>(common::Log::Null(), &input, &scene.config)});
    int boardRequests = 0;
};

TEST_F(PlayerInputSystemTest, SwipesBecomeTheirCommandsOnTheGround) {
    Frame({Gesture::Up});
    ASSERT_TRUE(scene.Has<TryJump>());
    EXPECT_FLOAT_EQ(scene.Get<TryJump>().Velocity, scene.config.InitialJumpVelocity());
    Took<TryJump>();
    Frame({Gesture::Left});
    ASSERT_TRUE(scene.Has<TryLane>());
    EXPECT_EQ(scene.Get<TryLane>().Direction, Lanes::Direction::Left);
    Took<TryLane>();
    Frame({Gesture::Right});
    EXPECT_EQ(scene.Get<TryLane>().Direction, Lanes::Direction::Right);
    // The lane command of the previous swipe is still in place, and a roll is added regardless.
    Frame({Gesture::Down});
    ASSERT_TRUE(scene.Has<TryRoll>());
    EXPECT_FLOAT_EQ(scene.Get<TryRoll>().Duration, scene.config.RollForSeconds());
    EXPECT_FALSE(scene.Has<TryDive>()) << "one swipe down is a roll or a dive, never both";
    EXPECT_FALSE(Buffered().IsActive());
}

TEST_F(PlayerInputSystemTest, ASwipeDownInTheAirDives) {
    Grounded(false, 1.0f);
    Frame({Gesture::Down});
    EXPECT_FALSE(scene.Has<TryRoll>());
    ASSERT_TRUE(scene.Has<TryDive>());
    EXPECT_FLOAT_EQ(scene.Get<TryDive>().Velocity, scene.config.InitialDiveVelocity());
    EXPECT_LT(scene.Get<TryDive>().Velocity, 0.0f) << "a negative DiveVelocity dives down";
}

TEST_F(PlayerInputSystemTest, AJumpSwipedJustBeforeLandingIsKeptForItsGracePeriod) {
    // A longer airborne time would do as well; what matters is that the jump is refused now and
    // the swipe has to wait in the buffer.
    Grounded(false, 0.3f);  // beyond the coyote time
    Frame({Gesture::Up}, 0.05f);
    EXPECT_FALSE(scene.Has<TryJump>());
    EXPECT_TRUE(Buffered().IsUp());
    Grounded(true);
    Frame({}, 0.04f);  // 0.09 s after the swipe
    EXPECT_TRUE(Took<TryJump>()) << "retried once the jump is possible";

    Grounded(false, 0.3f);
    // The same swipe again, but the player stays in the air for two more frames. The period runs
    // out during them, so the landing finds an empty buffer.
    Frame({Gesture::Up}, 0.05f);
    Frame({}, 0.06f);
    Frame({}, 0.06f);  // 0.12 s after the swipe: run out
    Grounded(true);
    Frame({}, 0.01f);
    EXPECT_FALSE(scene.Has<TryJump>()) << "too late";
    EXPECT_FALSE(Buffered().IsActive());
}

TEST_F(PlayerInputSystemTest, WhilePausedTheBufferedGestureDoesNotAge) {
    Grounded(false, 0.3f);
    // The swipe's own frame takes nothing off the period: after these 0.02 s the remaining time
    // still equals GracePeriodUp, as checked below.
    Frame({Gesture::Up}, 0.02f);
    scene.shared.Time.Paused = true;
    // Fifteen seconds in all, far beyond a grace period, with a swipe left in each frame that
    // would replace the buffered one if it were read.
    for (int i = 0; i < 30; ++i) Frame({Gesture::Left}, 0.5f);
    EXPECT_FLOAT_EQ(Buffered().RemainingSeconds, input.GracePeriodUp) << "nor does it see gestures";
    EXPECT_TRUE(Buffered().IsUp());
    scene.shared.Time.Paused = false;
    Grounded(true);
    Frame({}, 0.05f);
    EXPECT_TRUE(scene.Has<TryJump>());
}

TEST_F(PlayerInputSystemTest, TheLastGestureOfAFrameWins) {
    // The board gesture in the middle has no effect either; the one pushed last replaces both
    // before a command is made.
    Frame({Gesture::Left, Gesture::DoubleTap, Gesture::Up});
    EXPECT_TRUE(scene.Has<TryJump>());
    EXPECT_FALSE(scene.Has<TryLane>());
}

TEST_F(PlayerInputSystemTest, ASwipeWhileRewindingIsDiscardedAtOnce) {
    scene.Add<Rewinding>();
    Frame({Gesture::Left});
    EXPECT_FALSE(Buffered().IsActive());
    scene.world.pool<Rewinding>().del(scene.player);
    // Only 0.01 s later, so a swipe that had been buffered would still be alive and would change
    // lanes here.
    Frame({}, 0.01f);
    EXPECT_FALSE(scene.Has<TryLane>()) << "not kept for after the rewind";
}

TEST_F(PlayerInputSystemTest, ABlockedGestureIsHeldUntilTheBlockEnds) {
    scene.shared.Time.Total = 9.95f;
    // The second argument is a point in game time, compared with Time.Total, and not a duration.
    scene.Get<PlayerInputComponent>().AddBlockedGesture(Gesture::Left, 10.0f);
    // 9.95 + 0.04 = 9.99 is still before 10, so the swipe makes no command but stays in the buffer
    // instead of being thrown away.
    Frame({Gesture::Left}, 0.04f);  // 9.99
    EXPECT_FALSE(scene.Has<TryLane>());
    EXPECT_TRUE(Buffered().IsLeft());
    Frame({}, 0.02f);  // 10.01, still within its grace period
    EXPECT_TRUE(scene.Has<TryLane>());

    Frame({Gesture::Up});
    EXPECT_TRUE(scene.Has<TryJump>()) << "other gestures are not blocked";
    scene.Get<PlayerInputComponent>().UnblockGesture(Gesture::Left);
}

TEST_F(PlayerInputSystemTest, ATapAsksForTheBoardEveryFrameOfItsGracePeriod) {
    struct Case {
        Gesture gesture;
        bool overUI;
        int frames;  // with a board request, in 0.03 s frames
    };
    const Case cases[] = {
        {Gesture::SingleTap, false, 4},  // 0.1 s
        {Gesture::SingleTap, true, 0},   // began over the UI
        {Gesture::DoubleTap, false, 0},
    };
    for (const Case& c : cases) {
        int requested = 0;
        Frame({c.gesture}, 0.03f, c.overUI);
        requested += boardRequests;
        // With the first frame this makes 0.21 s, so the tap has run out before the next case
        // starts. Its 0.1 s reads 0.1, 0.07, 0.04 and 0.01 in the first four frames, each with a
        // request, and is used up in the fifth.
        for (int i = 0; i < 6; ++i) {
            Frame({}, 0.03f);
            requested += boardRequests;
        }
        EXPECT_EQ(requested, c.frames) << static_cast<int>(c.gesture) << (c.overUI ? " over the UI" : "");
    }
    scene.Add<Dying>();
    Frame({Gesture::SingleTap});
    EXPECT_EQ(boardRequests, 0) << "not while dying";
}

TEST_F(PlayerInputSystemTest, TheComponentLivesWithTheRunStateSystems) {
    EXPECT_TRUE(scene.Has<PlayerInputComponent>());
    EXPECT_FALSE(Buffered().IsActive());
    // Leaving the Run state destroys its systems, and the buffered gesture goes with the
    // component, so none carries over into the next run.
    system->destroy();
    EXPECT_FALSE(scene.Has<PlayerInputComponent>());
}

}  // namespace
}  // namespace zarn::tubeway2
