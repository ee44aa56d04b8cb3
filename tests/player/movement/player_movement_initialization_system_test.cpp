/*
 * Checks what the system sets up for each player entity at init and what it removes at destroy.
 * Each test first creates the entities and adjusts the config, then builds the group, since init
 * works on the players that exist at that moment.
 */
#include "player/movement/player_movement_initialization_system.hpp"

#include <gtest/gtest.h>

#include "platform/ecs/systems.hpp"
#include "platform/engine/engine.hpp"
#include "player/model/movement/states/jumping.hpp"

namespace zarn::tubeway2 {
namespace {

class PlayerMovementInitializationTest : public ::testing::Test {
protected:
    // A player entity whose object stands at x.
    plat::ecs::Entity PlayerAt(float x) {
        plat::SceneObject& object = engine.create_object("Player");
        object.transform().set_position(plat::Vec3(x, 0.5f, 12.0f));
        const plat::ecs::Entity e = world.new_entity();
        world.pool<Player>().add(e);
        // Points into an object owned by engine, which is declared first and therefore outlives
        // the world holding this pointer.
        world.pool<PlayerReferencesComponent>().add(e).Transform = &object.transform();
        return e;
    }
    std::unique_ptr<plat::ecs::Systems> Group() {
        auto group = std::make_unique<plat::ecs::Systems>(world);
        group->add(std::make_shared<PlayerMovementInitializationSystem>(config));
        group->inject();
        return group;
    }

    plat::Engine engine;
    plat::ecs::World world;
    PlayerMovementConfig config;
};

TEST_F(PlayerMovementInitializationTest, TheRunStartsAtRestInTheLaneTheObjectStandsIn) {
    // A curve constant at 0.5 turns the start speed of 18 into 27, so mixing up Unmapped and
    // Actual would show.
    config._speedCurve = plat::AnimationCurve::constant(0.0f, 1.0f, 0.5f);
    const plat::ecs::Entity right = PlayerAt(3.0f);
    // Just beyond halfway between the centre lane and the one at -3, so the nearest lane is -1.
    const plat::ecs::Entity left = PlayerAt(-1.6f);
    // A velocity that is there already must be reset, not kept.
    world.pool<Velocity>().add(right).Forward = 30.0f;
    // The temporary group is gone after this statement without a call to destroy(), so the
    // components remain for the checks.
    Group()->init();

    const Position& p = world.pool<Position>().get(right);
    EXPECT_EQ(p.ToVector(), plat::Vec3(3.0f, 0.5f, 12.0f));
    EXPECT_EQ(world.pool<Velocity>().get(right).Forward, 0.0f);
    const Speed& speed = world.pool<Speed>().get(right);
    EXPECT_EQ(speed.Unmapped, 18.0f);
    EXPECT_EQ(speed.Actual, 27.0f) << "the start speed through the curve";
    EXPECT_EQ(speed.Normalized, 0.0f);
    const PlayerLaneComponent& lane = world.pool<PlayerLaneComponent>().get(right);
    EXPECT_EQ(lane.Current, 1);
    EXPECT_EQ(lane.Target, 1);
    EXPECT_FALSE(lane.IsMoving);
    EXPECT_EQ(world.pool<PlayerLaneComponent>().get(left).Current, -1);
}

TEST_F(PlayerMovementInitializationTest, TheEndOfTheRunTakesTheKinematicsAndTheStumble) {
    const plat::ecs::Entity e = PlayerAt(0.0f);
    auto group = Group();
    group->init();
    // Added by hand after init, to show which states the end of the run clears and which it
    // leaves.
    world.pool<Stumbling>().add(e);
    world.pool<Jumping>().add(e);
    group->destroy();
    EXPECT_FALSE(world.pool<Position>().has(e));
    EXPECT_FALSE(world.pool<Velocity>().has(e));
    EXPECT_FALSE(world.pool<Speed>().has(e));
    EXPECT_FALSE(world.pool<PlayerLaneComponent>().has(e));
    EXPECT_FALSE(world.pool<Stumbling>().has(e));
    EXPECT_TRUE(world.pool<Jumping>().has(e)) << "other states are not its business";
    EXPECT_TRUE(world.is_alive(e));
}

}  // namespace
}  // namespace zarn::tubeway2
