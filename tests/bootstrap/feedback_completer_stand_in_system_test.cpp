/*
 * Runs the score system and the completer together in one group and checks, frame by frame, when a
 * feedback is taken over, completed and credited. The score system comes first in the group, so a
 * completion set by the completer is seen by the score system only in the next frame. Each test
 * that runs frames calls Start first, which builds the group around the world held by the run.
 */
#include "bootstrap/feedback_completer_stand_in_system.hpp"

#include <gtest/gtest.h>

#include <memory>

#include "core/tags/data_tags.hpp"
#include "pickups/model/events/coin_sack_picked_up.hpp"
#include "pickups/model/events/magnet_picked_up.hpp"
#include "pickups/score/score_run.hpp"
#include "platform/base/errors.hpp"

namespace zarn::tubeway2 {
namespace {

// The score system with the completer after it, as in the Run group.
class FeedbackCompleterStandInTest : public ::testing::Test {
protected:
    void Start(std::int32_t flightFrames) {
        // The order of the two adds gives the one-frame gap the tests count on. Swapped, a
        // completion would be credited in the frame it was made.
        run.group = std::make_unique<plat::ecs::Systems>(run.world, &run.shared);
        run.group->add(run.system);
        run.group->add(std::make_shared<FeedbackCompleterStandInSystem>(flightFrames));
        run.group->inject();
        run.group->init();
    }
    // Makes a triggered feedback by hand, with no pickup event behind it, so a test can choose the
    // tag freely.
    plat::ecs::Entity PowerupFeedback(common::DataTag tag) {
        const plat::ecs::Entity e = run.world.new_entity();
        run.world.pool<TriggerFeedbackComponent>().add(e).IsTriggered = true;
        run.world.pool<PowerupFeedbackComponent>().add(e).PowerupTag = tag;
        return e;
    }

    testing::ScoreRun run{3};
};

TEST_F(FeedbackCompleterStandInTest, AFlightCompletesItsFramesAfterThePickupAndTheScoreSystemCreditsIt) {
    Start(3);
    run.Push(MagnetPickedUp{});
    run.Frame();  // frame 0: made and taken over
    for (const plat::ecs::Entity e : run.world.filter(plat::ecs::Mask().inc<TriggerFeedbackComponent>()).entities())
        EXPECT_FALSE(run.world.pool<TriggerFeedbackComponent>().get(e).IsTriggered) << "the widget was spawned";
    // With a flight of 3 the completer finishes in frame 3, after the score system has had its
    // turn, so the score is still 0 there and changes in frame 4.
    for (int frame = 1; frame <= 3; ++frame) {
        run.Frame();
        EXPECT_EQ(run.Stats().Score, 0.0f) << "frame " << frame << ": still flying";
    }
    EXPECT_EQ(run.FeedbackCount(), 2) << "completed in frame 3, taken by the score system in the next";
    run.Frame();
    EXPECT_EQ(run.Stats().Score, 150.0f) << "the magnet's score at the factors of its pickup";
    EXPECT_EQ(run.FeedbackCount(), 0) << "its power-up feedback has a slot and completes with it";
}

TEST_F(FeedbackCompleterStandInTest, ABoardRideShorterThanTheFlightLeavesTheMultiplier) {
    Start(10);
    run.Ride();
    run.Frame();
    // The ride has had five frames when it ends, half of its flight of 10. The 20 frames further
    // down give a late completion ample time to show up.
    for (int frame = 1; frame < 5; ++frame) run.Frame();
    run.RideEnds(BoardStateChangeReason::EnergyEmpty);
    run.Frame();
    for (int frame = 0; frame < 20; ++frame) run.Frame();
    EXPECT_EQ(run.Stats().AdditiveMultiplier, 3.0f) << "neither raised nor lowered";

    run.Ride();
    // Counted as in the magnet test, frame 0 takes over, frame 10 completes and frame 11 credits,
    // so 12 frames are just enough: 3 + 2 = 5.
    for (int frame = 0; frame < 12; ++frame) run.Frame();
    EXPECT_EQ(run.Stats().AdditiveMultiplier, 5.0f) << "a ride that outlasts its flight raises by the board's 2";
    run.RideEnds(BoardStateChangeReason::EnergyEmpty);
    run.Frame();
    EXPECT_EQ(run.Stats().AdditiveMultiplier, 3.0f);
}

TEST_F(FeedbackCompleterStandInTest, PowerupFeedbackWithoutASlotStaysTriggered) {
    Start(0);
    const plat::ecs::Entity magnet = PowerupFeedback(common::DataTags::Themed::PickupMagnet);
    const plat::ecs::Entity doubler = PowerupFeedback(common::DataTags::Themed::PickupCoinDoubler);
    const plat::ecs::Entity other = PowerupFeedback(common::DataTags::Themed::PickupCoin);
    auto& triggers = run.world.pool<TriggerFeedbackComponent>();
    // A single pass of the group, so the flags are read before the score system has had a turn to
    // use up the completions.
    run.group->run();
    EXPECT_TRUE(triggers.get(magnet).IsCompleted) << "0 frames: completed in the frame it was taken over";
    EXPECT_TRUE(triggers.get(doubler).IsCompleted);
    EXPECT_TRUE(triggers.get(other).IsTriggered);
    EXPECT_FALSE(triggers.get(other).IsCompleted);
    run.Frame();
    run.Frame();
    EXPECT_FALSE(run.world.is_alive(magnet));
    ASSERT_TRUE(run.world.is_alive(other));
    EXPECT_TRUE(triggers.get(other).IsTriggered) << "looked at again every frame, never taken";
}

TEST_F(FeedbackCompleterStandInTest, ANegativeFlightIsRefused) {
    // The constructor itself checks the range. Zero is still accepted, as the test above starts
    // with it.
    EXPECT_THROW(FeedbackCompleterStandInSystem(-1), plat::ArgumentOutOfRangeException);
}

}  // namespace
}  // namespace zarn::tubeway2
