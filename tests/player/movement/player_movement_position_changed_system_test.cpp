/*
 * Checks the system that compares a player's position with that of the frame before, publishes the
 * offset as an event and adds the forward part to the run's distance. Frame() moves the player,
 * clears old events, runs the group and returns the published offsets. The first frame of a player
 * only records a position, so most tests begin with an empty Frame() call.
 */
#include "player/movement/player_movement_position_changed_system.hpp"

#include <gtest/gtest.h>

#include <vector>

#include "platform/ecs/systems.hpp"
#include "player/model/events/position_changed_event.hpp"

namespace zarn::tubeway2 {
namespace {

class PlayerMovementPositionChangedTest : public ::testing::Test {
protected:
    PlayerMovementPositionChangedTest() {
        group->add(std::make_shared<PlayerMovementPositionChangedSystem>());
        group->inject();
        group->init();
        // Created after init, so the system has to find its player while running.
        player = NewPlayer();
    }
    plat::ecs::Entity NewPlayer() {
        const plat::ecs::Entity e = world.new_entity();
        world.pool<Player>().add(e);
        world.pool<Position>().add(e);
        return e;
    }
    // One frame after the player moved by dz; the offsets it published.
    std::vector<plat::Vec3> Frame(float dz = 0.0f, float dx = 0.0f) {
        Position& p = world.pool<Position>().get(player);
        p.Z += dz;
        p.X += dx;
        // Without this the events of earlier frames would be returned again.
        shared.Events.ResetAll();
        group->run();
        std::vector<plat::Vec3> offsets;
        for (const PositionChangedEvent& e : shared.Events.All<PositionChangedEvent>())
            offsets.push_back(e.PositionOffset);
        return offsets;
    }

    plat::ecs::World world;
    SharedData shared;
    std::unique_ptr<plat::ecs::Systems> group = std::make_unique<plat::ecs::Systems>(world, &shared);
    plat::ecs::Entity player = plat::ecs::kNoEntity;
};

TEST_F(PlayerMovementPositionChangedTest, TheFirstFrameHasNothingToCompareWith) {
    // Starting at 40 must not count as 40 units run.
    world.pool<Position>().get(player).Z = 40.0f;
    EXPECT_TRUE(Frame().empty());
    EXPECT_EQ(shared.Run->DistanceRan, 0);
    EXPECT_EQ(Frame(0.5f, 0.25f), std::vector<plat::Vec3>{plat::Vec3(0.25f, 0.0f, 0.5f)});
    EXPECT_TRUE(Frame().empty()) << "no movement, no event";
}

TEST_F(PlayerMovementPositionChangedTest, TheDistanceGrowsAtAnyFrameRate) {
    // 18 units/s at 60 frames per second: 0.3 a frame, which rounds to nothing on its own.
    Frame();
    for (int i = 0; i < 60; ++i) Frame(0.3f);
    EXPECT_EQ(shared.Run->DistanceRan, 18);
    // 18 - 1.6 = 16.4, which rounds to 16.
    Frame(-1.6f);
    EXPECT_EQ(shared.Run->DistanceRan, 16) << "a rewind lowers it";
}

TEST_F(PlayerMovementPositionChangedTest, TheDistanceIsTheRunsTotalRoundedHalfToEven) {
    Frame();
    // A total of 2.5 rounds to the even 2, and 3.5 after the next frame to the even 4. Rounding
    // halves up would give 3 for the first.
    Frame(2.5f);
    EXPECT_EQ(shared.Run->DistanceRan, 2);
    Frame(1.0f);
    EXPECT_EQ(shared.Run->DistanceRan, 4);
    shared.Run->Reset();
    EXPECT_EQ(shared.Run->DistanceRanUnrounded, 0.0f) << "a new run starts from 0";
    // The remembered position survives the reset, so only this 0.75 counts and rounds to 1.
    Frame(0.75f);
    EXPECT_EQ(shared.Run->DistanceRan, 1);
}

TEST_F(PlayerMovementPositionChangedTest, ANewPlayerEntityStartsAfresh) {
    Frame();
    Frame(1.0f);
    ASSERT_EQ(shared.Run->DistanceRan, 1);
    world.del_entity(player);
    player = NewPlayer();  // the same id, a new generation
    // If the system matched the player by id alone, it would see a jump from Z 1 to 100 and add 99
    // to the distance.
    world.pool<Position>().get(player).Z = 100.0f;
    EXPECT_TRUE(Frame().empty());
    EXPECT_EQ(shared.Run->DistanceRan, 1);
}

}  // namespace
}  // namespace zarn::tubeway2
