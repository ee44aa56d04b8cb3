#include "bootstrap/player_animation_values_stand_in_system.hpp"

#include <gtest/gtest.h>

#include "bootstrap/model/shared_data.hpp"
#include "platform/ecs/systems.hpp"

namespace zarn::tubeway2 {
namespace {

// What the guard reads of the player's animation values, frame by frame.
TEST(PlayerAnimationValuesStandInSystem, TriggersHoldForTheOneFrameTheirStateBegins) {
    plat::ecs::World world;
    SharedData shared;
    plat::ecs::Systems group(world, &shared);
    group.add(std::make_shared<PlayerAnimationValuesStandInSystem>());
    group.inject();
    group.init();
    const plat::ecs::Entity player = world.new_entity();
    world.pool<Player>().add(player);
    world.pool<PlayerAnimationValuesComponent>().add(player);
    world.pool<Position>().add(player) = Position{-3.0f, 0.5f, 42.0f};
    PlayerLaneComponent& lane = world.pool<PlayerLaneComponent>().add(player);
    const PlayerAnimationValuesComponent& values = world.pool<PlayerAnimationValuesComponent>().get(player);

    group.run();
    EXPECT_EQ(values.Position, plat::Vec3(-3.0f, 0.5f, 42.0f));
    EXPECT_FALSE(values.JumpingTriggered);
    EXPECT_EQ(values.LaneChangeTriggered, Lanes::Direction::None);

    struct Step {
        bool jumping;
        Lanes::Direction direction;
        bool jumpTriggered;
        Lanes::Direction laneTriggered;
    };
    // Frame 2 repeats frame 1, so both triggers drop. Frame 3 goes from Right straight to Left,
    // which triggers without a None in between. Frame 4 jumps anew after a frame without Jumping,
    // while the return to None triggers no lane change.
    const Step steps[] = {
        {true, Lanes::Direction::Right, true, Lanes::Direction::Right},
        {true, Lanes::Direction::Right, false, Lanes::Direction::None},
        {false, Lanes::Direction::Left, false, Lanes::Direction::Left},
        {true, Lanes::Direction::None, true, Lanes::Direction::None},
    };
    int frame = 0;
    for (const Step& s : steps) {
        // Jumping is added only when absent, so in frame 2 the player keeps the component from
        // frame 1 instead of starting a new jump.
        if (s.jumping && !world.pool<Jumping>().has(player)) world.pool<Jumping>().add(player);
        if (!s.jumping && world.pool<Jumping>().has(player)) world.pool<Jumping>().del(player);
        lane.Direction = s.direction;
        world.pool<Position>().get(player).Z += 1.0f;
        group.run();
        ++frame;
        EXPECT_EQ(values.JumpingTriggered, s.jumpTriggered) << "frame " << frame;
        EXPECT_EQ(values.LaneChangeTriggered, s.laneTriggered) << "frame " << frame;
        EXPECT_EQ(values.Position.z, 42.0f + static_cast<float>(frame));
    }
}

}  // namespace
}  // namespace zarn::tubeway2
