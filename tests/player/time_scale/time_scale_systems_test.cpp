/*
 * Checks how game time is slowed, in two halves that meet in shared.Time.Scale. TimeScaleSystem
 * hands that scale to the engine, with pause and negative values turned into 0. The two tutorial
 * systems write it: a triggered object starts a slow motion kept as a GameTimeScaleCurveComponent
 * on the game entity, which follows its curve in unscaled time until it runs out or the taught
 * gesture arrives. Ending it puts the scale back to 1 and lifts the gesture blocks.
 */
#include <gtest/gtest.h>

#include <limits>

#include "platform/ecs/systems.hpp"
#include "platform/engine/engine.hpp"
#include "player/model/events/gesture_event.hpp"
#include "player/time_scale/time_scale_system.hpp"
#include "player/time_scale/tutorial_gesture_time_scale_system.hpp"
#include "player/time_scale/tutorial_time_scale_interact_system.hpp"

namespace zarn::tubeway2 {
namespace {

TEST(TimeScaleSystem, TheEngineRunsAtTheSharedScaleAndStopsWhilePaused) {
    plat::Engine engine;
    plat::ecs::World world;
    SharedData shared;
    plat::ecs::Systems group(world, &shared);
    group.add(std::make_shared<TimeScaleSystem>());
    group.inject();
    // The engine is stepped before its scale is read, so each check covers the system's write and
    // the frame that uses it.
    auto scaleAfterFrame = [&] {
        group.run();
        engine.step(0.1f);
        return engine.time().time_scale;
    };
    shared.Time.Scale = 0.5f;
    EXPECT_EQ(scaleAfterFrame(), 0.5f);
    // Pausing leaves shared.Time.Scale at 0.5, so the same value is there to return to when the
    // pause ends.
    shared.Time.Paused = true;
    EXPECT_EQ(scaleAfterFrame(), 0.0f);
    shared.Time.Paused = false;
    EXPECT_EQ(scaleAfterFrame(), 0.5f) << "unpausing restores the scale";
    shared.Time.Scale = -2.0f;
    EXPECT_EQ(scaleAfterFrame(), 0.0f) << "a negative scale stops time rather than failing";
}

// A run with the game entity, a player with its input record and a tutorial object whose
// trigger the player has passed; the two tutorial systems in their wiring order.
class TutorialSlowMotionTest : public ::testing::Test {
protected:
    // The entities must exist before the first frame: the slow motion is stored on the game entity
    // and the blocks in the player's input record.
    TutorialSlowMotionTest() {
        game = world.new_entity();
        world.pool<GameComponent>().add(game);
        player = world.new_entity();
        world.pool<PlayerInputComponent>().add(player);
        group.add(std::make_shared<TutorialTimeScaleInteractSystem>());
        group.add(std::make_shared<TutorialGestureTimeScaleSystem>());
        group.inject();
    }

    // Passes a tutorial object with a slow motion of 2 real-time seconds, going from 0.25 to
    // 0.75, taught gesture Up.
    void Trigger(bool resetWithGesture, bool blockOthers, float duration = 2.0f) {
        // Runs the triggering frame itself, so a test that calls this starts with 0.5 s of the
        // curve already played.
        const plat::ecs::Entity object = world.new_entity();
        CurveTimeScaleDataComponent& data = world.pool<CurveTimeScaleDataComponent>().add(object);
        data.Curve = plat::AnimationCurve::linear(0.0f, 0.25f, 1.0f, 0.75f);
        data.Duration = duration;
        data.TimeScaleResetGesture = Gesture::Up;
        data.ResetWithGesture = resetWithGesture;
        data.BlockOtherGestures = blockOthers;
        world.pool<TriggeredComponent>().add(object);
        Frame(0.5f);
        // The object goes away while the slow motion runs on, so what is needed from it has to be
        // on the game entity by now. It also keeps the next frame from triggering it again.
        world.del_entity(object);
    }
    void Frame(float realSeconds, Gesture gesture = Gesture::None) {
        if (gesture != Gesture::None) shared.Events.Push(GestureEvent(gesture));
        // Only the unscaled delta is set; a slow motion timed by scaled time would slow itself
        // down.
        shared.Time.DeltaUnscaled = realSeconds;
        group.run();
        // A gesture lasts for one frame, so a later frame cannot end the slow motion with an old
        // one.
        shared.Events.ResetAll();
    }
    bool Running() { return world.pool<GameTimeScaleCurveComponent>().has(game); }
    // The game time until which the gesture is blocked; 0 when it is not.
    float BlockedUntil(Gesture gesture) {
        const auto& blocked = world.pool<PlayerInputComponent>().get(player).BlockedGestures;
        // Having no block table and having one without this gesture both mean that it is free.
        if (!blocked || !blocked->contains(gesture)) return 0.0f;
        return blocked->at(gesture);
    }

    plat::ecs::World world;
    SharedData shared;
    plat::ecs::Systems group{world, &shared};
    plat::ecs::Entity game = plat::ecs::kNoEntity;
    plat::ecs::Entity player = plat::ecs::kNoEntity;
};

TEST_F(TutorialSlowMotionTest, TheCurvePlaysInRealTimeAndEndsAtItsDuration) {
    Trigger(false, false);
    ASSERT_TRUE(Running());
    EXPECT_FLOAT_EQ(shared.Time.Scale, 0.375f) << "a quarter of the curve";
    Frame(1.0f);
    EXPECT_FLOAT_EQ(shared.Time.Scale, 0.625f);
    // The clock is now exactly at the 2 s duration: the curve gives its last value and the slow
    // motion still counts as running until a later frame.
    Frame(0.5f);
    EXPECT_FLOAT_EQ(shared.Time.Scale, 0.75f);
    EXPECT_TRUE(Running());
    Frame(0.1f, Gesture::Up);
    EXPECT_EQ(shared.Time.Scale, 1.0f);
    EXPECT_FALSE(Running()) << "over, and the gesture had nothing to do with it";
}

TEST_F(TutorialSlowMotionTest, WithAResetGestureTheLastScaleHoldsUntilTheGesture) {
    Trigger(true, false);
    // The clock is far past the duration, so the scale stays at the curve's end value of 0.75, and
    // Left is not the taught gesture.
    Frame(5.0f);
    Frame(5.0f, Gesture::Left);
    EXPECT_FLOAT_EQ(shared.Time.Scale, 0.75f);
    EXPECT_TRUE(Running());
    Frame(0.1f, Gesture::Up);
    EXPECT_EQ(shared.Time.Scale, 1.0f);
    EXPECT_FALSE(Running());

    Trigger(true, false);
    Frame(0.1f, Gesture::Up);
    EXPECT_EQ(shared.Time.Scale, 1.0f) << "the gesture ends it while the curve still plays";
    EXPECT_FALSE(Running());
}

TEST_F(TutorialSlowMotionTest, OtherGesturesAreBlockedUntilTheTaughtOne) {
    Trigger(true, true);
    // The largest float as the end time means that the block does not expire by itself; the end of
    // the slow motion has to remove it.
    for (Gesture g :
         {Gesture::None, Gesture::Down, Gesture::Left, Gesture::Right, Gesture::SingleTap, Gesture::DoubleTap})
        EXPECT_EQ(BlockedUntil(g), std::numeric_limits<float>::max()) << static_cast<int>(g);
    EXPECT_EQ(BlockedUntil(Gesture::Up), 0.0f) << "the taught gesture stays free";
    Frame(3.0f, Gesture::Up);
    for (Gesture g :
         {Gesture::None, Gesture::Down, Gesture::Left, Gesture::Right, Gesture::SingleTap, Gesture::DoubleTap})
        EXPECT_EQ(BlockedUntil(g), 0.0f) << static_cast<int>(g);
}

TEST_F(TutorialSlowMotionTest, ASlowMotionThatRunsOutLiftsItsBlocksToo) {
    Trigger(false, true);
    ASSERT_GT(BlockedUntil(Gesture::Left), 0.0f);
    // This takes the clock to 3.5 s of 2, and the next frame leaves room for the end to be handled
    // after the curve's last value. No gesture is sent, so the blocks can only go because time ran
    // out.
    Frame(3.0f);
    Frame(0.1f);
    EXPECT_FALSE(Running());
    EXPECT_EQ(shared.Time.Scale, 1.0f);
    EXPECT_EQ(BlockedUntil(Gesture::Left), 0.0f) << "steering is not locked for the rest of the run";
}

TEST_F(TutorialSlowMotionTest, ANegativeCurveStopsTimeAndAZeroDurationEndsAtOnce) {
    Trigger(true, false);
    // Swaps the curve of the running slow motion for a constant -3, which must come out as 0.
    world.pool<GameTimeScaleCurveComponent>().get(game).Curve = plat::AnimationCurve::constant(0.0f, 1.0f, -3.0f);
    Frame(0.1f);
    EXPECT_EQ(shared.Time.Scale, 0.0f);

    // Removing the component directly skips the normal ending, so the scale is set by hand.
    // Starting from 0.5 makes the return to 1 visible.
    world.pool<GameTimeScaleCurveComponent>().del(game);
    shared.Time.Scale = 0.5f;
    Trigger(false, false, 0.0f);
    EXPECT_FALSE(Running());
    EXPECT_EQ(shared.Time.Scale, 1.0f);

    shared.Time.Scale = 0.5f;
    Trigger(true, false, 0.0f);
    Frame(1.0f);
    EXPECT_TRUE(Running());
    EXPECT_EQ(shared.Time.Scale, 0.5f) << "nothing played: the scale stays as it was";
    Frame(0.1f, Gesture::Up);
    EXPECT_EQ(shared.Time.Scale, 1.0f);
}

TEST_F(TutorialSlowMotionTest, ASecondTriggerRestartsTheSlowMotion) {
    Trigger(false, false);
    Frame(1.0f);
    // The clock stood at 1.5 s. The restart sets it back to 0 and its own frame plays 0.5 s,
    // giving 0.25 + 0.5 * 0.25 = 0.375 again.
    Trigger(false, false);
    EXPECT_FLOAT_EQ(shared.Time.Scale, 0.375f);
    EXPECT_FLOAT_EQ(world.pool<GameTimeScaleCurveComponent>().get(game).CurrentTime, 0.5f);
}

}  // namespace
}  // namespace zarn::tubeway2
